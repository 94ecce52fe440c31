/*
 * Carries an incompatibility from its `incompatible` element to a generated C++ statement. The io
 * classes take the attributes from a property tree and can write them back, the build functions
 * turn them into an unresolved constraint, setFeatures resolves its options against a group, and
 * generateAdd composes the statement from the resolved options. setFeatures therefore has to run
 * before generateAdd. The listed options are held by shared pointer and do their own resolving, so
 * the constraint passes the group on to them.
 */
#include "descrParser/Incompatible.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/algorithm/string/join.hpp>
#include <boost/serialization/singleton.hpp>
#include <ostream>

namespace veltran::options_codegen {

namespace {

// Runs while the base class is being initialised, so an empty entry throws before a constraint
// exists. As the constraint's list is const, the later loops can dereference its entries without a
// check.
std::string labelOf(std::string const& option,
                    std::vector<std::shared_ptr<OptionForIncompatible>> const& options) {
    std::vector<std::string> names;
    for (auto const& listed : options) {
        if (!listed) {
            throw IncompleteElementError("Incompatibility of option '" + option +
                                         "' has an empty entry among its listed options.");
        }
        names.push_back(listed->optionName);
    }
    return "Incompatible:" + option + "\\n" + boost::algorithm::join(names, ", ");
}

} // namespace

OptionForIncompatible::OptionForIncompatible(std::string const& optionName,
                                             std::vector<std::string> const& domain)
    : OptionObserver(optionName), domain(domain) {}

// The label is made from the parameters, because the members of the same name are not constructed
// yet when the first base is initialised.
Incompatible::Incompatible(std::string const& option, std::shared_ptr<Predicate> predicate,
                           std::vector<std::shared_ptr<OptionForIncompatible>> const& options)
    : ConstraintWithPredicate(labelOf(option, options), predicate), OptionObserver(option),
      options(options) {}

// Both bases need the group: one for the condition, the other for the own option. The vector is
// const but the objects it points to are not, so the listed options can still be resolved here.
void Incompatible::setFeatures(Group const* group) {
    ConstraintWithPredicate::setFeatures(group);
    OptionObserver::setFeatures(group);
    for (auto const& listed : options) {
        listed->setFeatures(group);
    }
}

void Incompatible::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
    for (auto const& listed : options) {
        listed->graphDependencies(out);
    }
}

// All text that depends on a resolved option or on the condition is composed before the first
// write, so an exception on the way leaves `out` untouched. With own path p, no condition and one
// listed path q without values, the text is, line breaks aside, add_constraint (incompatible (&p)
// (&q)).
std::ostream& Incompatible::generateAdd(std::ostream& out) const {
    std::string listedArguments;
    for (auto const& listed : options) {
        listedArguments += "\n         (&" + listed->resolvedOption().fullAttrPath(group, true);
        if (!listed->domain.empty()) {
            listedArguments += ", {" + joinQuoted(listed->domain) + "}";
        }
        listedArguments += ")";
    }
    auto const path = resolvedOption().fullAttrPath(group, true);
    // The condition belongs inside the parentheses of the own option, hence the leading comma;
    // without a condition the string is empty and the parentheses close right after the path.
    auto const condition = predicate ? ", " + predicate->generateCpp(group, "") : std::string();
    return out << "add_constraint\n        (incompatible (&" << path << condition << ")"
               << listedArguments << ")";
}

std::string const& Incompatible::className() const {
    static std::string const name("Incompatible");
    return name;
}

namespace io {

using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite incompatibleSite{"Incompatible.hpp", 125,
                                                             "Incompatible_base"};
constexpr treeBinder::detail::AttributeSite listedOptionSite{"Incompatible.hpp", 130,
                                                             "OptionForIncompatible"};
} // namespace

OptionForIncompatible::Attributes::Attributes(boost::optional<std::string> const& domain,
                                              std::string const& name)
    : domain(domain), name(name) {}

OptionForIncompatible::OptionForIncompatible(Attributes const& attributes)
    : domain(attributes.domain), name(attributes.name) {}

// Locals fix the reading order, domain before name; the evaluation order of constructor arguments
// is unspecified. An absent domain stays distinct from an empty one, as it is kept as an optional.
OptionForIncompatible::Attributes
OptionForIncompatible::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const domain = reader.optional("domain");
    auto const name = reader.required(listedOptionSite, "name");
    return Attributes(domain, name);
}

void OptionForIncompatible::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("domain", node, domain);
    putAttribute("name", node, name);
}

boost::property_tree::ptree OptionForIncompatible::dump() const {
    return treeBinder::dumpElement(*this);
}

Incompatible_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                          std::string const& name)
    : condition(condition), name(name) {}

// Only the attributes are taken over. `options` starts empty and is open to change through the
// reference that Incompatible_base_option::get returns.
Incompatible_base::Incompatible_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), name(attributes.name) {}

Incompatible_base::Attributes
Incompatible_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const name = getRequiredAttribute(incompatibleSite, "name", node);
    return Attributes(condition, name);
}

// Writes the same attributes that createAttributes reads, the condition's first; an attribute
// added to one has to be added to the other.
void Incompatible_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    putAttribute("name", node, name);
}

std::string const& Incompatible_base_option::name() {
    static std::string const tag = "option";
    return tag;
}

boost::property_tree::ptree Incompatible::dump() const {
    return treeBinder::dumpElement(*this);
}

// Static, so that the registration below can reach the stub without an element; the singleton
// makes each call return the same object.
registration::GroupFeatureClassStub_base const& Incompatible::getStub_impl() {
    return boost::serialization::singleton<
        registration::GroupConstraintClassStub<Incompatible>>::get_const_instance();
}

registration::GroupFeatureClassStub_base const& Incompatible::getStub() const {
    return getStub_impl();
}

namespace {

// The `incompatible` tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (Incompatible::getStub_impl(), true);

} // namespace

} // namespace io

namespace factory {

template <>
std::shared_ptr<OptionForIncompatible>
build<io::OptionForIncompatible>(io::OptionForIncompatible const& node) {
    // A missing domain becomes an empty list, for which generateAdd writes no braces after the
    // option's path.
    return std::make_shared<OptionForIncompatible>(
        node.name, node.domain ? splitAtCommas(*node.domain) : std::vector<std::string>{});
}

template <> std::shared_ptr<Incompatible> build<io::Incompatible>(io::Incompatible const& node) {
    // Built in a statement of its own, since inside the make_shared call the condition could be
    // built first, and with two faulty children the other error would surface.
    auto const options = buildAll(node.options);
    return std::make_shared<Incompatible>(node.name, firstCondition(node), options);
}

} // namespace factory
} // namespace veltran::options_codegen
