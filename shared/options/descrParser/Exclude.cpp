/*
 * Carries an `excludedBy` element from property tree to generated constraint. createAttributes
 * reads the tree, the io object keeps the values, and a factory build makes the model object.
 * Group-level elements bring their option name, option-level ones get it from the wrapper, and
 * both meet in buildExclude. The model object knows its option only by name at first, so
 * setFeatures has to run before generateAdd. The dump functions lead back to a property tree.
 */
#include "descrParser/Exclude.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/ConstraintStatement.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/algorithm/string/join.hpp>
#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen {

Exclude::Exclude(std::string const& option, std::vector<std::string> const& domains,
                 std::shared_ptr<Predicate> predicate)
    : ConstraintWithPredicate("Exclude:" + option + "\\n" + boost::algorithm::join(domains, ", "),
                              predicate),
      OptionObserver(option), domains(domains) {}

// `domains` stays empty here, which stands for excluding the option as a whole rather than some of
// its values.
Exclude::Exclude(std::string const& option, std::shared_ptr<Predicate> predicate)
    : ConstraintWithPredicate("Exclude:" + option, predicate), OptionObserver(option) {}

// Both bases have their own part to plug. Without the second call the option would stay
// unresolved, and generateAdd needs it.
void Exclude::setFeatures(Group const* group) {
    ConstraintWithPredicate::setFeatures(group);
    OptionObserver::setFeatures(group);
}

void Exclude::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    ConstraintWithPredicate::graphDependencies(out);
    OptionObserver::graphDependencies(out);
}

std::ostream& Exclude::generateAdd(std::ostream& out) const {
    // The object is passed twice because it is both the constraint with its condition and the
    // observer of the option.
    return writeNewConstraint(out, *this, *this, domains);
}

std::string const& Exclude::className() const {
    static std::string const name("ExcludeConstraint");
    return name;
}

namespace io {

using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite excludeSite{"Exclude.hpp", 96, "Exclude_base"};
} // namespace

Exclude_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                     std::string const& name,
                                     boost::optional<std::string> const& domain)
    : condition(condition), name(name), domain(domain) {}

Exclude_base::Exclude_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), name(attributes.name), domain(attributes.domain) {}

// The inherited condition attributes are read first, then the element's own. Of these, `name` is
// mandatory, while a missing `domain` is kept as an empty optional and later selects the exclusion
// of the whole option.
Exclude_base::Attributes Exclude_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(excludeSite, "name");
    auto const domain = reader.optional("domain");
    return Attributes(condition, name, domain);
}

// Mirrors createAttributes in names and order, so an attribute added to one has to be added to the
// other.
void Exclude_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    putAttribute("name", node, name);
    putOptionalAttribute("domain", node, domain);
}

boost::property_tree::ptree Exclude::dump() const {
    return treeBinder::dumpElement(*this);
}

// The singleton gives all elements of this class one stub. Being static, the function can be
// called without an element, as the registration at the end of this namespace does.
registration::GroupFeatureClassStub_base const& Exclude::getStub_impl() {
    return boost::serialization::singleton<
        registration::GroupConstraintClassStub<Exclude>>::get_const_instance();
}

registration::GroupFeatureClassStub_base const& Exclude::getStub() const {
    return getStub_impl();
}

Exclude_ODN_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                         boost::optional<std::string> const& domain)
    : condition(condition), domain(domain) {}

Exclude_ODN_base::Exclude_ODN_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), domain(attributes.domain) {}

// No name is read at this level; the enclosing option supplies it when the constraint is built.
Exclude_ODN_base::Attributes Exclude_ODN_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const domain = getOptionalAttribute("domain", node);
    return Attributes(condition, domain);
}

void Exclude_ODN_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    putOptionalAttribute("domain", node, domain);
}

// The stub goes to the base at construction, unlike the group-level class, which returns it from a
// virtual getStub. This works before the object is complete because getStub_impl is static.
Exclude_ODN::Exclude_ODN(Attributes const& attributes)
    : OptionFeature(getStub_impl()), Exclude_ODN_base(attributes) {}

boost::property_tree::ptree Exclude_ODN::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::OptionFeatureClassStub_base const& Exclude_ODN::getStub_impl() {
    return boost::serialization::singleton<
        registration::OptionConstraintClassStub<Exclude_ODN>>::get_const_instance();
}

namespace {

// Both `excludedBy` tags are registered before the generator's first call.
[[maybe_unused]] bool const registered =
    (Exclude::getStub_impl(), Exclude_ODN::getStub_impl(), true);

} // namespace

} // namespace io

namespace factory {

namespace {

// Common end of both builds. The condition is demanded first, so an element without one throws
// before any constraint is made. The tag used for the message fits both levels, as both elements
// are called `excludedBy`.
std::shared_ptr<Exclude> buildExclude(io::WithPredicate const& element,
                                      std::string const& optionName,
                                      boost::optional<std::string> const& domain) {
    auto const condition =
        requiredCondition(element, treeBinder::ElementTraits<io::Exclude>::tag, optionName);
    // Tests presence, not content. For option `opt`, a domain "a,b" gives the values `a` and `b`
    // and a label starting with "Exclude:opt\na, b"; without a domain the label starts with
    // "Exclude:opt" and no value is listed.
    if (domain) {
        return std::make_shared<Exclude>(optionName, splitAtCommas(*domain), condition);
    }
    return std::make_shared<Exclude>(optionName, condition);
}

} // namespace

template <> std::shared_ptr<Exclude> build<io::Exclude>(io::Exclude const& node) {
    return buildExclude(node, node.name, node.domain);
}

template <>
std::shared_ptr<Exclude> build<ODNwrap<io::Exclude_ODN>>(ODNwrap<io::Exclude_ODN> const& wrap) {
    // The name comes from the wrapper and the rest from the wrapped element, since the element
    // does not know which option encloses it.
    return buildExclude(wrap.node, wrap.optionName, wrap.node.domain);
}

} // namespace factory
} // namespace veltran::options_codegen
