#pragma once

#include "descrParser/Predicate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

// A predicate joining its operands, in order, with one infix operator.
class CompositePredicate : public Predicate {
public:
    std::vector<std::string> dependencies() const override;
    // True as soon as one operand is internal.
    bool isInternal() const override;
    void setFeatures(Group const* group) override;
    // The operands' display texts, each converted alone, joined by the C++
    // operator and written at once.
    std::ostream& display(std::ostream& out) const override;
    // Each operand in parentheses; the operator ends the line and the next
    // operand follows after nine blanks.
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    void appendSml(std::string& out) const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // The operands' headers, then the own header a second time.
    void addDependencyRules(std::vector<CppHeader>& headers,
                            GenerationConfig const& config) const override;

    virtual std::string const& cppOperator() const = 0;
    virtual std::string const& smlOperator() const = 0;

    std::vector<std::shared_ptr<Predicate>> const operands;

protected:
    // Throws IncompleteElementError for an empty operand entry.
    explicit CompositePredicate(std::vector<std::shared_ptr<Predicate>> const& operands);
    explicit CompositePredicate(std::vector<std::shared_ptr<Predicate>>&& operands);
};

} // namespace veltran::options_codegen
