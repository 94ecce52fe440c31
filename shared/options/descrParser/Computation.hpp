#pragma once

#include "descrParser/Transformation.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Action;

// A condition and the actions that generated code runs, in order, when it
// holds; made from a `compute` element of a group.
class Computation : public TransformationWithPredicate {
public:
    // Labels the computation with its actions and its condition. Throws
    // IncompleteElementError without a condition or for a missing action, and
    // boost::bad_lexical_cast when the condition cannot be displayed.
    Computation(std::shared_ptr<Predicate> predicate,
                std::vector<std::shared_ptr<Action>> const& actions);

    // The group and the condition, then every action.
    void setFeatures(Group const* group) override;
    // What the actions touch; the condition adds nothing.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // For C++: the own header, the condition's, then the actions' includes.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    std::vector<std::shared_ptr<Action>> actions;
};

} // namespace veltran::options_codegen
