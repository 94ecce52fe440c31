#pragma once

namespace veltran::options_codegen {
class OptionsDescription;
} // namespace veltran::options_codegen

namespace fuzz {

// Changes a set-up description through its public fields, as a generator may
// between two calls, and compares the groups' lookups and the resolutions of
// plugging again with scans of the fields, before and after each change. In
// the first groups: an option renamed in place (to a new name, to a later
// option's, to one of a group it sees), options replaced in place, the list
// assigned anew, an option erased and another pushed, predicate definitions
// replaced by ones of other names, an option of a group it sees renamed to a
// name its features resolve, and groups that see each other. The description
// is changed for good: nothing may ask it for texts afterwards.
void askAfterChanges(veltran::options_codegen::OptionsDescription const& description);

} // namespace fuzz
