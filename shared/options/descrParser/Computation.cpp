/*
 * Models a condition with the actions to run under it and writes the statement that registers both
 * in generated code. Construction validates the parts and builds the label from their display
 * texts. Setting the group then hands it to the condition and to each action, and generation
 * passes that stored group to all of them. Headers are collected separately, for C++ output only.
 */
#include "descrParser/Computation.hpp"

#include "descrParser/Action.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Predicate.hpp"

#include <ostream>
#include <sstream>

namespace veltran::options_codegen {

namespace {

// Used by the constructor and again by generateAdd, because the stored predicate is not const and
// may be empty by then. It returns a reference to its argument, which must outlive the use.
std::shared_ptr<Predicate> const& present(std::shared_ptr<Predicate> const& predicate) {
    if (!predicate) {
        throw IncompleteElementError("A computation needs a condition.");
    }
    return predicate;
}

std::vector<std::shared_ptr<Action>> const&
checked(std::vector<std::shared_ptr<Action>> const& actions) {
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (!actions[index]) {
            throw IncompleteElementError("Action " + std::to_string(index + 1) +
                                         " of a computation is missing.");
        }
    }
    return actions;
}

// Each action's display text after a blank.
std::string displayActions(std::vector<std::shared_ptr<Action>> const& actions) {
    std::ostringstream text;
    for (auto const& action : actions) {
        action->display(text << " ");
    }
    return text.str();
}

// The condition is checked first, so its error wins when an action is missing as well. Actions x
// and y under condition c give " x y\nif c", where the backslash and the n are two characters of
// the label, not a line break.
std::string labelOf(std::vector<std::shared_ptr<Action>> const& actions,
                    std::shared_ptr<Predicate> const& predicate) {
    auto const& condition = *present(predicate);
    std::string label = displayActions(checked(actions));
    label += "\\nif ";
    appendDisplayText(label, condition);
    return label;
}

} // namespace

// The label reads the predicate parameter while the base is being initialized, so the pointer may
// be moved into the inherited member only afterwards, in the body.
Computation::Computation(std::shared_ptr<Predicate> predicate,
                         std::vector<std::shared_ptr<Action>> const& actions)
    : TransformationWithPredicate(labelOf(actions, predicate)), actions(actions) {
    this->predicate = std::move(predicate);
}

// The base handles the group and the condition; the actions are known only here and would miss the
// group without this loop.
void Computation::setFeatures(Group const* group) {
    TransformationWithPredicate::setFeatures(group);
    for (auto const& action : actions) {
        action->setFeatures(group);
    }
}

void Computation::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    for (auto const& action : actions) {
        action->graphDependencies(out);
    }
}

std::vector<CppHeader> Computation::dependencyRules(GenerationConfig const& config) const {
    // For other target languages the list is empty, and the actions are not asked for includes
    // either.
    if (!targetsCpp(config)) {
        return {};
    }
    std::vector<CppHeader> headers{coreModule() / "Computation.hpp"};
    auto const conditionHeaders = TransformationWithPredicate::dependencyRules(config);
    headers.insert(headers.end(), conditionHeaders.begin(), conditionHeaders.end());
    for (auto const& action : actions) {
        for (auto const& include : action->dependencyRules()) {
            headers.emplace_back(include);
        }
    }
    return headers;
}

// Written whole or not at all: an unresolved name leaves the stream as it was.
std::ostream& Computation::generateAdd(std::ostream& out, std::string const& prefix) const {
    // The statement is a chain of calls: condition c and action a give "(computation (c) (a))",
    // line breaks aside.
    std::string text = prefix + "add_transformation\n        (computation\n         (" +
                       present(predicate)->generateCpp(group, prefix) + ")";
    for (auto const& action : actions) {
        text += "\n         (" + action->generateCpp(group, prefix) + ")";
    }
    // The phase call is appended to the last call of the chain and stays inside the argument of
    // add_transformation. With phase P the example ends in "(a)->forcePhase (Transformation::P))".
    if (phase) {
        text += "->forcePhase (Transformation::" + *phase + ")";
    }
    return out << text << ")";
}

} // namespace veltran::options_codegen
