#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class ConstraintWithPredicate;
class OptionObserver;

// Writes the "add_constraint" statement that registers a new object of the
// runtime class `constraint.className()` for the option `observer` names,
// restricted to `domains` when there are any (each value quoted as it
// stands), under the constraint's condition, both written for code of the
// constraint's group. The statement ends with its last parenthesis. Throws
// UnresolvedReferenceError when the option was not resolved, and
// IncompleteElementError when the constraint has no condition.
std::ostream& writeNewConstraint(std::ostream& out, ConstraintWithPredicate const& constraint,
                                 OptionObserver const& observer,
                                 std::vector<std::string> const& domains);

} // namespace veltran::options_codegen
