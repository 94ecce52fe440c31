#pragma once

#include "descrParser/Feature.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Predicate;

// Raised when following the references of definitions leads back to a
// definition still being followed: such a question has no answer.
class PredicateCycleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named condition of a group, which references elsewhere name instead of
// repeating it.
class PredicateDefinition : public Feature {
public:
    // Throws IncompleteElementError without a predicate: every operation of a
    // definition needs it.
    PredicateDefinition(std::string const& name, std::shared_ptr<Predicate> predicate,
                        std::map<bool, std::string> const& messages);

    void setFeatures(Group const* group) override;
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The definition's node identifier in the dependency graph.
    static std::string graphId(std::string const& name);

    // Generated C++ attribute that holds the definition; references use it.
    std::string attributeName() const;
    // The predicate's C++ expression for the definition's own group.
    std::string generateAdd() const;
    // A Standard ML function of the definition's name returning the
    // predicate's value.
    std::string generateSml() const;
    // Names of the definitions this one refers to.
    std::vector<std::string> dependencies() const;
    // Whether the predicate observes an internal option, through references
    // too. Throws PredicateCycleError when the references lead back here.
    bool isInternal() const;

    std::string const name;
    std::shared_ptr<Predicate> const predicate;
    std::map<bool, std::string> const messages;

private:
    // Set while isInternal follows this definition's predicate.
    mutable bool followed = false;
    // The answer of isInternal, valid within the walk of that id only.
    mutable unsigned long answeredInWalk = 0;
    mutable bool answer = false;
};

} // namespace veltran::options_codegen
