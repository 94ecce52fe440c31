/*
 * Joins a condition and an option into one constraint, and ties the XML-side node class to it.
 * Each base handles its own half, so setFeatures and graphDependencies call both, condition first.
 * On the reading side, the stub registers RequiredBy_ODN, and the build specialization turns a
 * wrapped node into a RequiredBy.
 */
#include "descrParser/RequiredBy.hpp"

#include "descrParser/ConstraintStatement.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/io/RequiredBy.hpp"

#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen {

RequiredBy::RequiredBy(std::string const& option, std::shared_ptr<Predicate> predicate)
    : ConstraintWithPredicate("RequiredBy:" + option, predicate), OptionObserver(option) {}

void RequiredBy::setFeatures(Group const* group) {
    ConstraintWithPredicate::setFeatures(group);
    OptionObserver::setFeatures(group);
}

void RequiredBy::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    ConstraintWithPredicate::graphDependencies(out);
    OptionObserver::graphDependencies(out);
}

std::ostream& RequiredBy::generateAdd(std::ostream& out) const {
    // The object is passed twice because it serves as both the constraint and the option observer.
    return writeNewConstraint(out, *this, *this, {});
}

std::string const& RequiredBy::className() const {
    static std::string const name("RequiredByConstraint");
    return name;
}

namespace io {

// getStub_impl is static, so it can supply the base's argument before this object is constructed.
RequiredBy_ODN::RequiredBy_ODN(Attributes const& attributes)
    : OptionFeature(getStub_impl()), WithPredicate(attributes) {}

boost::property_tree::ptree RequiredBy_ODN::dump() const {
    return treeBinder::dumpElement(*this);
}

// The Boost singleton yields one shared stub, so the returned reference stays usable after the
// call.
registration::OptionFeatureClassStub_base const& RequiredBy_ODN::getStub_impl() {
    return boost::serialization::singleton<
        registration::OptionConstraintClassStub<RequiredBy_ODN>>::get_const_instance();
}

namespace {

// The `requiredBy` tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (RequiredBy_ODN::getStub_impl(), true);

} // namespace

} // namespace io

namespace factory {

// The header declares this specialization, so callers use it instead of instantiating the general
// template. The option name comes from the wrapper, not from the node's own content.
template <>
std::shared_ptr<RequiredBy>
build<ODNwrap<io::RequiredBy_ODN>>(ODNwrap<io::RequiredBy_ODN> const& wrap) {
    return std::make_shared<RequiredBy>(
        wrap.optionName,
        requiredCondition(wrap.node, treeBinder::ElementTraits<io::RequiredBy_ODN>::tag,
                          wrap.optionName));
}

} // namespace factory
} // namespace veltran::options_codegen
