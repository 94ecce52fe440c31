/*
 * Provides what constraints have in common: a graph label, an empty style, and an optional
 * condition that takes part in the label, the group setting, the graph and the headers. A
 * constraint without a condition is valid throughout this code, so each use of the pointer is
 * guarded.
 */
#include "descrParser/Constraint.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Predicate.hpp"

namespace veltran::options_codegen {

namespace {

// Name "N" with condition c gives "N\nif c", the backslash and the n being two characters of the
// label.
std::string labelWithCondition(std::string const& name, Predicate const* predicate) {
    if (!predicate) {
        return name;
    }
    std::string label = name + "\\nif ";
    appendDisplayText(label, *predicate);
    return label;
}

} // namespace

Constraint::Constraint(std::string const& label) : Feature(label) {}

std::string Constraint::graphLabel() const {
    return label;
}

std::vector<std::string> Constraint::graphStyle() const {
    return {};
}

// The name arrives as an argument because className() is pure virtual here and cannot be called
// during construction.
ConstraintWithPredicate::ConstraintWithPredicate(std::string const& name,
                                                 std::shared_ptr<Predicate> const& predicate)
    : Constraint(labelWithCondition(name, predicate.get())), predicate(predicate) {}

void ConstraintWithPredicate::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    if (predicate) {
        predicate->setFeatures(group);
    }
}

void ConstraintWithPredicate::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    if (predicate) {
        predicate->graphDependencies(out);
    }
}

std::vector<CppHeader>
ConstraintWithPredicate::dependencyRules(GenerationConfig const& config) const {
    if (!targetsCpp(config)) {
        return {};
    }
    // A class name "Foo" gives the header "veltran/shared/options/constraint/Foo.hpp", so the
    // runtime class and its file must share their name.
    std::vector<CppHeader> headers{constraintModule() / (className() + ".hpp")};
    if (predicate) {
        auto const conditionHeaders = predicate->dependencyRules(config);
        headers.insert(headers.end(), conditionHeaders.begin(), conditionHeaders.end());
    }
    return headers;
}

} // namespace veltran::options_codegen
