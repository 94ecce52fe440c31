#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Feature.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Predicate;
struct GenerationConfig;

// A feature that generated code registers with an "add_constraint" statement.
class Constraint : public Feature {
public:
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;

    // Headers the generated statement needs.
    virtual std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const = 0;
    // Writes the registration statement; returns `out`. As a rule it ends
    // with its last parenthesis, and the caller adds the ";". The
    // constraints a deprecation expands into end theirs with ";" and a
    // newline themselves; the exclusion among them writes a whole block.
    virtual std::ostream& generateAdd(std::ostream& out) const = 0;

protected:
    explicit Constraint(std::string const& label);
};

// A constraint that applies under an optional condition. Its label shows the
// condition, and its generated class names its header.
class ConstraintWithPredicate : public Constraint {
public:
    void setFeatures(Group const* group) override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // For C++: the class header under the constraint root, then the
    // condition's headers.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;

    // Generated constraint class, also the stem of its header.
    virtual std::string const& className() const = 0;

    std::shared_ptr<Predicate> const predicate;

protected:
    // Throws boost::bad_lexical_cast when the condition cannot be displayed.
    ConstraintWithPredicate(std::string const& name, std::shared_ptr<Predicate> const& predicate);
};

} // namespace veltran::options_codegen
