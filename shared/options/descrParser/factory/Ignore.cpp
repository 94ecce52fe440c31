/*
 * Builds an ignore rule from either of two elements: one that names its option itself, and one
 * paired by ODNwrap with the name of the enclosing option. Both go through one template, which
 * refuses an empty condition list and otherwise keeps the first entry.
 */
#include "descrParser/factory/Ignore.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Ignore.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/Ignore.hpp"

#include <string>

namespace veltran::options_codegen::factory {

namespace {

// The group and the option element differ only in where the option's name
// comes from.
template <class Element>
std::shared_ptr<Ignore> buildFor(std::string const& optionName, Element const& node) {
    auto const conditions = buildPredicates(node);
    if (conditions.empty()) {
        throw IncompleteElementError("Element 'ignore' of option '" + optionName +
                                     "' has no condition: it needs a 'when' attribute or a "
                                     "predicate child");
    }
    auto const built = std::make_shared<Ignore>(optionName, node.value, conditions.front());
    // The phase is no constructor argument, so it is set on the object once that exists.
    setPhase(built, node.codegenPhase);
    return built;
}

} // namespace

template <> std::shared_ptr<Ignore> build<io::Ignore>(io::Ignore const& node) {
    return buildFor(node.name, node);
}

template <>
std::shared_ptr<Ignore> build<ODNwrap<io::Ignore_ODN>>(ODNwrap<io::Ignore_ODN> const& wrap) {
    return buildFor(wrap.optionName, wrap.node);
}

} // namespace veltran::options_codegen::factory
