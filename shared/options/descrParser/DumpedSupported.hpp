#pragma once

#include "descrParser/Supported.hpp"
#include "descrParser/factory/Build.hpp"

#include <memory>
#include <string>

namespace veltran::options_codegen {

namespace io {
class DumpedSupported;
class DumpedSupportedCombination;
} // namespace io

// The supported-values table of a `dumpedSupported` element, which names its
// option apart from it.
class DumpedSupported : public Supported {
public:
    using Supported::Supported;

    std::string formatValuesForSml(Combination const& combination) const override;
};

namespace factory {

template <> struct BusinessClass<io::DumpedSupported> { using type = DumpedSupported; };
template <> struct BusinessClass<io::DumpedSupportedCombination> {
    using type = Supported::Combination;
};

// The table of the element's criteria and rows about the option its `name`
// gives. Throws IncompleteElementError for a row of more value lists than the
// table has criteria; a bad criterion kind raises what building the criterion
// raises.
template <>
std::shared_ptr<DumpedSupported> build<io::DumpedSupported>(io::DumpedSupported const& node);
template <>
std::shared_ptr<Supported::Combination>
build<io::DumpedSupportedCombination>(io::DumpedSupportedCombination const& node);

} // namespace factory
} // namespace veltran::options_codegen
