/*
 * Declares a predicate that wraps exactly one other predicate and answers through it. It can stand
 * wherever a predicate is expected, so negations can nest or hold compound conditions.
 */
#pragma once

#include "descrParser/Predicate.hpp"

#include <memory>

namespace veltran::options_codegen {

// The negation of one predicate.
class Not : public Predicate {
public:
    // Throws IncompleteElementError without an operand.
    explicit Not(std::shared_ptr<Predicate> const& operand);

    std::vector<std::string> dependencies() const override;
    bool isInternal() const override;
    // Resolves names in the operand only, as the negation has none of its own.
    void setFeatures(Group const* group) override;
    std::ostream& display(std::ostream& out) const override;
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    void appendSml(std::string& out) const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // The operand's headers after the own one.
    void addDependencyRules(std::vector<CppHeader>& headers,
                            GenerationConfig const& config) const override;
    std::string const& className() const override;

    // Never null after construction, and shared with whoever else holds the predicate; const, so
    // it cannot be swapped later.
    std::shared_ptr<Predicate> const operand;
};

} // namespace veltran::options_codegen
