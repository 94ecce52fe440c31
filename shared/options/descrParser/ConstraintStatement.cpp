/*
 * Writes the registration statement of a conditioned constraint, combining the observed option's
 * path, an optional domain list and the generated condition.
 */
#include "descrParser/ConstraintStatement.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/Predicate.hpp"

#include <ostream>

namespace veltran::options_codegen {

std::ostream& writeNewConstraint(std::ostream& out, ConstraintWithPredicate const& constraint,
                                 OptionObserver const& observer,
                                 std::vector<std::string> const& domains) {
    // The path and the condition are both computed before the first write, so an exception from
    // either leaves the stream unchanged. An unresolved option is reported before a missing
    // condition.
    auto const path = observer.resolvedOption().fullAttrPath(constraint.group, true);
    if (!constraint.predicate) {
        throw IncompleteElementError("Constraint '" + constraint.className() + "' of option '" +
                                     observer.optionName + "'" + inGroup(constraint.group) +
                                     " has no condition.");
    }
    auto const condition = constraint.predicate->generateCpp(constraint.group, "");
    out << "add_constraint\n        (new " << constraint.className() << "\n         (&" << path
        << ",\n";
    // Domains a and b add the argument {"a", "b"}. Without domains the argument is left out
    // entirely, so the constructor gets two arguments instead of three.
    if (!domains.empty()) {
        out << "          {" << joinQuoted(domains) << "},\n";
    }
    return out << "          " << condition << "))";
}

} // namespace veltran::options_codegen
