/*
 * Builds the same model object from two element classes, one that names its option and one that
 * takes the name from the enclosing option. Both builders pass the name and the element to one
 * template, which requires a condition, uses the first one and sets the phase last.
 */
#include "descrParser/factory/ConditionedDefaultValue.hpp"

#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/ConditionedDefaultValue.hpp"

#include <string>

namespace veltran::options_codegen::factory {

namespace {

// The group and the option element differ only in where the option's name
// comes from.
template <class Element>
std::shared_ptr<ConditionedDefaultValue> buildFor(std::string const& optionName,
                                                  Element const& node) {
    auto const conditions = buildPredicates(node);
    // Guards the front() call below, which needs at least one entry. The option name in the
    // message shows which element is incomplete.
    if (conditions.empty()) {
        throw IncompleteElementError("Element 'conditionedDefaultValue' of option '" + optionName +
                                     "' has no condition: it needs a 'when' attribute or a "
                                     "predicate child");
    }
    // An absent flag counts as false: with only displayMessage set to true, the two flags arrive
    // as false, true.
    auto const built = std::make_shared<ConditionedDefaultValue>(
        optionName, conditions.front(), node.value, node.forceBeforeStop.value_or(false),
        node.displayMessage.value_or(false));
    setPhase(built, node.codegenPhase);
    return built;
}

} // namespace

template <>
std::shared_ptr<ConditionedDefaultValue>
build<io::ConditionedDefaultValue>(io::ConditionedDefaultValue const& node) {
    return buildFor(node.name, node);
}

template <>
std::shared_ptr<ConditionedDefaultValue> build<ODNwrap<io::ConditionedDefaultValue_ODN>>(
    ODNwrap<io::ConditionedDefaultValue_ODN> const& wrap) {
    return buildFor(wrap.optionName, wrap.node);
}

} // namespace veltran::options_codegen::factory
