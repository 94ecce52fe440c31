// The predicate elements: their attributes, writing back, and their stubs,
// registered while the library is loaded. The stubs' builders convert to the
// predicate base, hence the model headers.

#include "descrParser/factory/Predicates.hpp"

#include "descrParser/And.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/io/And.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/io/HasValue.hpp"
#include "descrParser/io/HasValueIn.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/Not.hpp"
#include "descrParser/io/Or.hpp"
#include "descrParser/io/PredicateReference.hpp"

#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {

// Each site names a header and a class and is handed over with the required reads of that class;
// optional reads go without one. And, Or and Not have no site because no attribute is read for
// them here.
constexpr AttributeSite isSetSite{"export/include/descrParser/io/IsSet.hpp", 22, "IsSet_base"};
constexpr AttributeSite hasValueSite{"export/include/descrParser/io/HasValue.hpp", 22,
                                     "HasValue_base"};
constexpr AttributeSite hasValueInSite{"export/include/descrParser/io/HasValueIn.hpp", 22,
                                       "HasValueIn_base"};
constexpr AttributeSite predicateReferenceSite{
    "shared/options/descrParser/export/include/descrParser/io/PredicateReference.hpp", 20,
    "PredicateReference_base"};

// Boost's singleton keeps one instance for each stub type, so each predicate class T has its own
// stub and repeated calls return the same object. The result is returned as the common base, which
// lets callers handle the stubs alike without knowing T.
template <class T> registration::PredicateClassStub_base const& stubOf() {
    return boost::serialization::singleton<
        registration::PredicateClassStub<T>>::get_const_instance();
}

} // namespace

// And, Or, Not

And::And(Attributes const& attributes) : WithPredicate(attributes) {}

// And, Or and Not hand themselves to the shared dumpElement, unlike the predicates further down,
// which build their tree by hand from attributes alone.
boost::property_tree::ptree And::dump() const {
    return treeBinder::dumpElement(*this);
}

// Static, so it can run during loading, before an And object exists; the constant at the end of
// the file calls it for that purpose. A new predicate class needs the same function and an entry
// in that list to be registered in the same way.
registration::PredicateClassStub_base const& And::getStub_impl() {
    return stubOf<And>();
}

// Gives the stub for an existing object. It is the same one that loading registered, so both ways
// lead to a single stub.
registration::PredicateClassStub_base const& And::getStub() const {
    return getStub_impl();
}

// The attributes go to the WithPredicate base whole, since this class adds none; a class that has
// more, such as PredicateDefinition, wraps them in a struct of its own.
Or::Or(Attributes const& attributes) : WithPredicate(attributes) {}

boost::property_tree::ptree Or::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::PredicateClassStub_base const& Or::getStub_impl() {
    return stubOf<Or>();
}

registration::PredicateClassStub_base const& Or::getStub() const {
    return getStub_impl();
}

Not::Not(Attributes const& attributes) : WithPredicate(attributes) {}

boost::property_tree::ptree Not::dump() const {
    return treeBinder::dumpElement(*this);
}

registration::PredicateClassStub_base const& Not::getStub_impl() {
    // The template argument must be the class itself: stubOf<Or> would compile here as well, yet
    // hand out the wrong stub for Not.
    return stubOf<Not>();
}

registration::PredicateClassStub_base const& Not::getStub() const {
    return getStub_impl();
}

// IsSet

IsSet_base::Attributes::Attributes(std::string const& name, boost::optional<bool> const& value)
    : name(name), value(value) {}

IsSet_base::IsSet_base(Attributes const& attributes)
    : name(attributes.name), value(attributes.value) {}

IsSet_base::Attributes IsSet_base::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(isSetSite, "name");
    // Three states are possible: absent, true and false. In HasValue the attribute of the same
    // name is required text, so the two reads differ on purpose of type and must not be merged.
    auto const value = reader.optional<bool>("value");
    return Attributes(name, value);
}

void IsSet_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putOptionalAttribute("value", node, value);
}

// Only attributes go into the tree. If this element were ever given children, they would need a
// dumpChildren or dumpMembers call here, as in Replace1_base::dump.
boost::property_tree::ptree IsSet_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

registration::PredicateClassStub_base const& IsSet::getStub_impl() {
    return stubOf<IsSet>();
}

registration::PredicateClassStub_base const& IsSet::getStub() const {
    return getStub_impl();
}

// HasValue

HasValue_base::Attributes::Attributes(std::string const& name, std::string const& value)
    : name(name), value(value) {}

HasValue_base::HasValue_base(Attributes const& attributes)
    : name(attributes.name), value(attributes.value) {}

HasValue_base::Attributes HasValue_base::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(hasValueSite, "name");
    auto const value = reader.required(hasValueSite, "value");
    return Attributes(name, value);
}

void HasValue_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putAttribute("value", node, value);
}

boost::property_tree::ptree HasValue_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

registration::PredicateClassStub_base const& HasValue::getStub_impl() {
    return stubOf<HasValue>();
}

registration::PredicateClassStub_base const& HasValue::getStub() const {
    return getStub_impl();
}

// HasValueIn

HasValueIn_base::Attributes::Attributes(std::string const& name, std::string const& domain)
    : name(name), domain(domain) {}

HasValueIn_base::HasValueIn_base(Attributes const& attributes)
    : name(attributes.name), domain(attributes.domain) {}

// The domain is kept as one string; nothing here splits it or checks its form, so a text such as
// a,b reaches the constructor as a single value.
HasValueIn_base::Attributes HasValueIn_base::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(hasValueInSite, "name");
    auto const domain = reader.required(hasValueInSite, "domain");
    return Attributes(name, domain);
}

// Uses the two keys that createAttributes requires; renaming one here alone would give an element
// whose required attribute cannot be found on the next reading.
void HasValueIn_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putAttribute("domain", node, domain);
}

boost::property_tree::ptree HasValueIn_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

registration::PredicateClassStub_base const& HasValueIn::getStub_impl() {
    return stubOf<HasValueIn>();
}

registration::PredicateClassStub_base const& HasValueIn::getStub() const {
    return getStub_impl();
}

// PredicateReference

PredicateReference_base::Attributes::Attributes(std::string const& id) : id(id) {}

PredicateReference_base::PredicateReference_base(Attributes const& attributes)
    : id(attributes.id) {}

PredicateReference_base::Attributes
PredicateReference_base::createAttributes(boost::property_tree::ptree& node) {
    // A single attribute is fetched with the free function, without an AttributeReader. Mind the
    // argument order: site, key, node here, but key, node, value in putAttribute.
    return Attributes(getRequiredAttribute(predicateReferenceSite, "id", node));
}

void PredicateReference_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("id", node, id);
}

// Only the id goes out; no definition is looked up or expanded, so the written element is still a
// reference.
boost::property_tree::ptree PredicateReference_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

// Reading and writing sit in PredicateReference_base, while the stub is tied to the complete class
// PredicateReference.
registration::PredicateClassStub_base const& PredicateReference::getStub_impl() {
    return stubOf<PredicateReference>();
}

registration::PredicateClassStub_base const& PredicateReference::getStub() const {
    return getStub_impl();
}

namespace {

// Every predicate tag is registered before the generator's first call.
[[maybe_unused]] bool const registered =
    (And::getStub_impl(), HasValue::getStub_impl(), HasValueIn::getStub_impl(),
     IsSet::getStub_impl(), Not::getStub_impl(), Or::getStub_impl(),
     PredicateReference::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
