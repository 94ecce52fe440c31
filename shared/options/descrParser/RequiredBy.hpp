#pragma once

#include "descrParser/Constraint.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/factory/Build.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

namespace io {
class RequiredBy_ODN;
} // namespace io

// Generated code registers a RequiredByConstraint for the option and the
// condition.
class RequiredBy : public ConstraintWithPredicate, public OptionObserver {
public:
    // Label "RequiredBy:" and the option name, then the condition's part.
    RequiredBy(std::string const& option, std::shared_ptr<Predicate> predicate);

    // Plugs the condition, then resolves the option in the group and the
    // groups it sees.
    void setFeatures(Group const* group) override;
    // The condition's dependencies, then the option.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // Needs the option resolved and a condition.
    std::ostream& generateAdd(std::ostream& out) const override;
    std::string const& className() const override;
};

namespace factory {

template <> struct BusinessClass<ODNwrap<io::RequiredBy_ODN>> { using type = RequiredBy; };

// About the enclosing option. Throws IncompleteElementError when the element
// has no condition.
template <>
std::shared_ptr<RequiredBy>
build<ODNwrap<io::RequiredBy_ODN>>(ODNwrap<io::RequiredBy_ODN> const& wrap);

} // namespace factory
} // namespace veltran::options_codegen
