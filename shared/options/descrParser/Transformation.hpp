#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Feature.hpp"

#include <boost/optional.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Predicate;
struct GenerationConfig;

// A feature that generated code registers with an "add_transformation"
// statement.
class Transformation : public Feature {
public:
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;

    // Headers the generated statement needs.
    virtual std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const = 0;
    // Writes the registration statement, with `prefix` before it and before
    // every option path in it; returns `out`. As a rule it ends with its
    // last parenthesis, and the caller adds the ";". Replace1, IgnoreDefault1
    // and the other transformations a deprecation expands into end theirs
    // with ";" and a newline themselves.
    virtual std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const = 0;

    // Code-generation phase; set only through setPhase.
    boost::optional<std::string> phase;

protected:
    explicit Transformation(std::string const& label);
};

// A transformation with an optional condition. The concrete class composes
// its label and stores its condition.
class TransformationWithPredicate : public Transformation {
public:
    void setFeatures(Group const* group) override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // For C++: the condition's headers.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;

    std::shared_ptr<Predicate> predicate;

protected:
    using Transformation::Transformation;
};

// Copies an element's code-generation phase into `transformation`; an absent
// phase leaves an earlier one in place.
void setPhase(std::shared_ptr<Transformation> const& transformation,
              boost::optional<std::string> const& codegenPhase);

} // namespace veltran::options_codegen
