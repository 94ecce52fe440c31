#pragma once

#include "descrParser/DeprecationFeature.hpp"
#include "descrParser/Transformation.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Option;

// Base of the transformations of deprecated options: their names, resolved in
// the own group only. It shows no label in the graph and writes nothing.
class DeprecationTransformation : public Transformation, public DeprecationFeature {
public:
    // Label: `name`, "-DeprecationTransformation-", the options joined by "-".
    DeprecationTransformation(std::string const& name, std::vector<std::string> const& options);

    void setFeatures(Group const* group) override;
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    std::vector<std::string> const optionNames;
    // One entry per name; empty until plugged, or when the name is not found.
    std::vector<std::shared_ptr<Option const>> options;
};

} // namespace veltran::options_codegen
