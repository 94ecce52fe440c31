#include "descrParser/NestedTexts.hpp"

#include "descrParser/And.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"

#include <typeinfo>

namespace veltran::options_codegen {

namespace {

// The classes whose appending operations write what their generateCpp,
// generateSml and dependencyRules give; a subclass may override the latter
// alone, so only the classes themselves qualify.
bool isOwnClass(Predicate const& predicate) {
    std::type_info const& type = typeid(predicate);
    return type == typeid(IsSet) || type == typeid(And) || type == typeid(HasValue) ||
           type == typeid(HasValueIn) || type == typeid(PredicateReference) ||
           type == typeid(Or) || type == typeid(Not);
}

} // namespace

void appendNestedCpp(std::string& out, Predicate const& nested, Group const* group,
                     std::string const& prefix) {
    if (isOwnClass(nested)) {
        nested.appendCpp(out, group, prefix);
    } else {
        out += nested.generateCpp(group, prefix);
    }
}

void appendNestedSml(std::string& out, Predicate const& nested) {
    if (isOwnClass(nested)) {
        nested.appendSml(out);
    } else {
        out += nested.generateSml();
    }
}

void appendNestedDependencyRules(std::vector<CppHeader>& headers, Predicate const& nested,
                                 GenerationConfig const& config) {
    if (isOwnClass(nested)) {
        nested.appendDependencyRules(headers, config);
    } else {
        auto const own = nested.dependencyRules(config);
        headers.insert(headers.end(), own.begin(), own.end());
    }
}

} // namespace veltran::options_codegen
