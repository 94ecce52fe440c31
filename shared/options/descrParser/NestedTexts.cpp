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
// alone, so only the classes themselves qualify. Their type_info objects are
// this library's own, so a comparison of addresses finds them; only another
// class is compared by name, in case its type_info is a copy.
bool isOwnClass(Predicate const& predicate) {
    static std::type_info const* const own[] = {
        &typeid(IsSet), &typeid(And), &typeid(HasValue),           &typeid(HasValueIn),
        &typeid(Or),    &typeid(Not), &typeid(PredicateReference),
    };
    std::type_info const* const type = &typeid(predicate);
    for (auto const* ownType : own) {
        if (ownType == type) {
            return true;
        }
    }
    for (auto const* ownType : own) {
        if (*ownType == *type) {
            return true;
        }
    }
    return false;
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
