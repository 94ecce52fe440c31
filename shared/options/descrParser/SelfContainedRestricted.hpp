#pragma once

#include "descrParser/Restricted.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

namespace io {
class SelfContainedSupportedCombination;
} // namespace io

// The restriction of a `combination` of a `selfContainedSupported` table:
// under the row's criterion values its option takes only the restricted
// values. Generated code applies it with the runtime's
// selfContainedRestrictedValues.
class SelfContainedRestricted : public Restricted {
public:
    SelfContainedRestricted(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
                            std::string const& optionName,
                            std::vector<std::vector<std::string>> const& values,
                            std::vector<std::string> const& restricted);

    // For C++: the runtime's supported-values header, as for the table.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    // Every value list of the row, whatever the number of criteria. Throws
    // UnresolvedReferenceError while the option or a criterion option is not
    // resolved.
    std::ostream& generateAdd(std::ostream& out) const override;

    // The row's value lists, values as written.
    std::vector<std::vector<std::string>> const values;
    std::vector<std::string> const restricted;
};

// The restriction of one `combination` element of a table of the option named
// `optionName`, holding `criteria` themselves; empty when the element
// restricts nothing.
std::shared_ptr<SelfContainedRestricted>
makeSelfContainedRestricted(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
                            std::string const& optionName,
                            io::SelfContainedSupportedCombination const& node);

} // namespace veltran::options_codegen
