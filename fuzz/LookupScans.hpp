#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {
class Group;
class Option;
} // namespace veltran::options_codegen

namespace fuzz {

// What a group's lookups by name must answer, found by scanning the public
// fields of the model as they stand, and the comparisons of the lookups and
// of the features' resolutions with those scans. A difference aborts.

// The groups a search through the groups that `group` sees meets, in the
// order it meets them: depth first, each group once, never `group` itself.
std::vector<veltran::options_codegen::Group const*>
searchOrder(veltran::options_codegen::Group const& group);

// The first option of the group's own list whose whole name is `name`, or
// empty.
std::shared_ptr<veltran::options_codegen::Option const>
scannedOption(veltran::options_codegen::Group const& group, std::string const& name);

// Looks each of `names` up from `group`, as an option and as a predicate
// definition, in its own list and with and without the groups it sees, and
// compares every answer with a scan. The first `reported` names are also
// asked through getFeature, which writes a line for a miss.
void compareLookups(veltran::options_codegen::Group const& group,
                    std::vector<std::string> const& names, std::size_t reported);

// Compares what the plugged features of `group` (their conditions, actions,
// criteria and listed options included) resolved with a scan from the group,
// with the groups it sees where the feature's class looks there too. Gives
// the option names that were looked up through the groups it sees.
std::vector<std::string> compareResolutions(veltran::options_codegen::Group const& group);

} // namespace fuzz
