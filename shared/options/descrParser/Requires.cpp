/*
 * Turns `requires` elements into a constraint that ties an option to a condition, and writes that
 * constraint as generated code. An element node is filled from a property tree, a build
 * specialisation makes the business object from it, and setFeatures must then resolve the
 * condition and the option before generateAdd can write the statement. Both element kinds end in
 * the same business class; they differ in whether the option's name comes from the `name`
 * attribute or from the enclosing option.
 */
#include "descrParser/Requires.hpp"

#include "descrParser/ConstraintStatement.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen {

// For an option `depth` the label starts as "Requires:depth". The bare name also goes to
// OptionObserver, which needs it to look the option up later.
Requires::Requires(std::string const& option, std::shared_ptr<Predicate> predicate)
    : ConstraintWithPredicate("Requires:" + option, predicate), OptionObserver(option) {}

// Both bases bring their own setFeatures, so each is called by name. Leaving out the first would
// keep the condition unplugged, leaving out the second would keep the option unresolved.
void Requires::setFeatures(Group const* group) {
    ConstraintWithPredicate::setFeatures(group);
    OptionObserver::setFeatures(group);
}

void Requires::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    ConstraintWithPredicate::graphDependencies(out);
    OptionObserver::graphDependencies(out);
}

std::ostream& Requires::generateAdd(std::ostream& out) const {
    return writeNewConstraint(out, *this, *this, {});
}

std::string const& Requires::className() const {
    // Static, so that the returned reference stays valid after the call.
    static std::string const name("RequiresConstraint");
    return name;
}

namespace io {

using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite requiresSite{"Requires.hpp", 57, "Requires_base"};
} // namespace

Requires_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                      std::string const& name)
    : condition(condition), name(name) {}

Requires_base::Requires_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), name(attributes.name) {}

// Gathers the condition's attributes and the name into one value, which the constructor splits
// again between its base and its field. dumpAttributes is the inverse and has to use the same
// "name" key.
Requires_base::Attributes Requires_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const name = getRequiredAttribute(requiresSite, "name", node);
    return Attributes(condition, name);
}

void Requires_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    putAttribute("name", node, name);
}

boost::property_tree::ptree Requires::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::GroupFeatureClassStub_base const& Requires::getStub_impl() {
    return boost::serialization::singleton<
        registration::GroupConstraintClassStub<Requires>>::get_const_instance();
}

registration::GroupFeatureClassStub_base const& Requires::getStub() const {
    return getStub_impl();
}

// The base receives its stub through the static getStub_impl, which needs no finished object while
// the bases are still being constructed.
Requires_ODN::Requires_ODN(Attributes const& attributes)
    : OptionFeature(getStub_impl()), WithPredicate(attributes) {}

boost::property_tree::ptree Requires_ODN::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::OptionFeatureClassStub_base const& Requires_ODN::getStub_impl() {
    return boost::serialization::singleton<
        registration::OptionConstraintClassStub<Requires_ODN>>::get_const_instance();
}

namespace {

// Both `requires` tags are registered before the generator's first call.
[[maybe_unused]] bool const registered =
    (Requires::getStub_impl(), Requires_ODN::getStub_impl(), true);

} // namespace

} // namespace io

namespace factory {

// requiredCondition runs while the arguments are evaluated, so an element without a condition
// throws before a constraint exists.
template <> std::shared_ptr<Requires> build<io::Requires>(io::Requires const& node) {
    return std::make_shared<Requires>(
        node.name,
        requiredCondition(node, treeBinder::ElementTraits<io::Requires>::tag, node.name));
}

// The node holds only its condition, which is why the option's name has to travel beside it in the
// wrapper.
template <>
std::shared_ptr<Requires> build<ODNwrap<io::Requires_ODN>>(ODNwrap<io::Requires_ODN> const& wrap) {
    return std::make_shared<Requires>(
        wrap.optionName,
        requiredCondition(wrap.node, treeBinder::ElementTraits<io::Requires_ODN>::tag,
                          wrap.optionName));
}

} // namespace factory
} // namespace veltran::options_codegen
