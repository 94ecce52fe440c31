// The replace1 element with its valueSpec children: attributes, writing
// back, and its group-feature stub, registered while the library is loaded.
// The stub's builder converts to the transformation base, hence the model
// header.

#include "descrParser/io/Replace1.hpp"

#include "descrParser/Replace1.hpp"
#include "descrParser/factory/Deprecation.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::putAttribute;

namespace {

// Two elements are read in this file, so there are two sites: this one for the value
// specification, the next for Replace1_base. A required read must be given the site of its own
// class.
constexpr AttributeSite valueSpecSite{"export/include/descrParser/io/Replace1.hpp", 25,
                                      "Replace1ValueSpec"};
constexpr AttributeSite replace1Site{"export/include/descrParser/io/Replace1.hpp", 34,
                                     "Replace1_base"};

} // namespace

// Replace1ValueSpec

Replace1ValueSpec::Attributes::Attributes(std::string const& oldValues,
                                          std::string const& newValues)
    : oldValues(oldValues), newValues(newValues) {}

Replace1ValueSpec::Replace1ValueSpec(Attributes const& attributes)
    : oldValues(attributes.oldValues), newValues(attributes.newValues) {}

Replace1ValueSpec::Attributes
Replace1ValueSpec::createAttributes(boost::property_tree::ptree& node) {
    // One reader serves both lookups on the node. The texts are taken unsplit: oldValues="a,b"
    // arrives as the single string a,b.
    treeBinder::detail::AttributeReader reader(node);
    auto const oldValues = reader.required(valueSpecSite, "oldValues");
    auto const newValues = reader.required(valueSpecSite, "newValues");
    return Attributes(oldValues, newValues);
}

void Replace1ValueSpec::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("oldValues", node, oldValues);
    putAttribute("newValues", node, newValues);
}

// Hands the object to dumpElement, whereas Replace1_base::dump writes its two sorts of children
// itself.
boost::property_tree::ptree Replace1ValueSpec::dump() const {
    return treeBinder::dumpElement(*this);
}

// This tag belongs to a child element and is separate from the oldValues attribute read above. The
// static string keeps the returned reference valid after the call.
std::string const& Replace1ValueSpec_allOldValues::name() {
    static std::string const tag = "allOldValues";
    return tag;
}

std::string const& Replace1ValueSpec_allNewValues::name() {
    static std::string const tag = "allNewValues";
    return tag;
}

// Replace1_base

Replace1_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                      Transformation::Attributes const& transformation,
                                      std::string const& oldOptions, std::string const& newOptions)
    : condition(condition), transformation(transformation), oldOptions(oldOptions),
      newOptions(newOptions) {}

Replace1_base::Replace1_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation),
      oldOptions(attributes.oldOptions), newOptions(attributes.newOptions) {}

// The inherited attributes sit on the same node as oldOptions and newOptions, so each base first
// extracts its own part. The qualified names pick the base; a bare createAttributes would call
// this function again.
Replace1_base::Attributes Replace1_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    treeBinder::detail::AttributeReader reader(node);
    auto const oldOptions = reader.required(replace1Site, "oldOptions");
    auto const newOptions = reader.required(replace1Site, "newOptions");
    return Attributes(condition, transformation, oldOptions, newOptions);
}

// Follows the order of createAttributes: both bases, then the two attributes of this class.
// Leaving out a base call would still compile, but the attributes of that base would be missing
// from the written element.
void Replace1_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
    putAttribute("oldOptions", node, oldOptions);
    putAttribute("newOptions", node, newOptions);
}

boost::property_tree::ptree Replace1_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // The children come from two sources. Predicates are picked by their family, while valueSpec
    // is a member listed by its accessor; leaving out either call would lose those children.
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    // A further kind of child member would need its own accessor with a name function, like the
    // one below, and a place in this list.
    treeBinder::dumpMembers(tree, *this, treeBinder::MemberList<Replace1_base_valueSpec>{});
    return tree;
}

std::string const& Replace1_base_valueSpec::name() {
    static std::string const tag = "valueSpec";
    return tag;
}

// Replace1

registration::GroupFeatureClassStub_base const& Replace1::getStub_impl() {
    // The first call builds the stub, and the constant below makes sure one happens during
    // loading. Being local to the function, the stub is ready even if an initializer in another
    // file asks for it earlier.
    static registration::GroupTransformationClassStub<Replace1> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& Replace1::getStub() const {
    return getStub_impl();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (Replace1::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
