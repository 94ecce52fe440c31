#pragma once

#include "descrParser/Supported.hpp"

#include <memory>
#include <string>

namespace veltran::options_codegen {

namespace io {
class SelfContainedSupported;
class SelfContainedSupportedCombination;
} // namespace io

// The supported-values table of a `selfContainedSupported` element, nested
// in the option it is about.
class SelfContainedSupported : public Supported {
public:
    using Supported::Supported;

    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    std::string formatValuesForSml(Combination const& combination) const override;
};

// The table of the element's criteria and rows about the option named
// `optionName`, the enclosing option's whole name. Throws
// IncompleteElementError for a row of more value lists than the table has
// criteria; a bad criterion kind raises what building the criterion raises.
std::shared_ptr<SelfContainedSupported>
makeSelfContainedSupported(std::string const& optionName, io::SelfContainedSupported const& node);

// The row of a `combination` element; its restriction is not read here.
std::shared_ptr<Supported::Combination>
makeCombination(io::SelfContainedSupportedCombination const& node);

} // namespace veltran::options_codegen
