// The `conditionedDefaultValue` element of a group: its attributes, writing
// back, and its stub, registered while the library is loaded.

#include "descrParser/factory/ConditionedDefaultValue.hpp"

#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ConditionedDefaultValue.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
// The path and line are fixed text for the warning about a missing `name` or `value`; nothing here
// ties them to the header, so moving the declaration means editing them by hand.
constexpr treeBinder::detail::AttributeSite conditionedDefaultValueSite{
    "export/include/descrParser/io/ConditionedDefaultValue.hpp", 26,
    "ConditionedDefaultValue_base"};
} // namespace

ConditionedDefaultValue_base::Attributes::Attributes(
    WithPredicate_base::Attributes const& condition,
    Transformation::Attributes const& transformation, std::string const& name,
    std::string const& value, boost::optional<bool> const& forceBeforeStop,
    boost::optional<bool> const& displayMessage)
    : condition(condition), transformation(transformation), name(name), value(value),
      forceBeforeStop(forceBeforeStop), displayMessage(displayMessage) {}

// Sets the fields that come from attributes; child elements are added to the finished object later
// by the generic reader.
ConditionedDefaultValue_base::ConditionedDefaultValue_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation),
      name(attributes.name), value(attributes.value), forceBeforeStop(attributes.forceBeforeStop),
      displayMessage(attributes.displayMessage) {}

ConditionedDefaultValue_base::Attributes
ConditionedDefaultValue_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    // The reader keeps a pointer to the "<xmlattr>" child. The two base reads must be over by now,
    // because taking the last attribute removes that child and would leave the pointer dangling.
    treeBinder::detail::AttributeReader reader(node);
    // A missing name gives a warning and an empty string, after which an absent name can no longer
    // be told from an empty one.
    auto const name = reader.required(conditionedDefaultValueSite, "name");
    auto const value = reader.required(conditionedDefaultValueSite, "value");
    // Three outcomes are kept apart: unset when the attribute is absent, otherwise true or false.
    auto const forceBeforeStop = reader.optional<bool>("forceBeforeStop");
    auto const displayMessage = reader.optional<bool>("displayMessage");
    return Attributes(condition, transformation, name, value, forceBeforeStop, displayMessage);
}

void ConditionedDefaultValue_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
    // The required attributes are written even when empty, so an element read without `value` is
    // written back with an empty one.
    putAttribute("name", node, name);
    putAttribute("value", node, value);
    // Unset flags leave no attribute behind, while an explicit false is written as "false".
    putOptionalAttribute("forceBeforeStop", node, forceBeforeStop);
    putOptionalAttribute("displayMessage", node, displayMessage);
}

boost::property_tree::ptree ConditionedDefaultValue_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // Appends the predicates after the attributes, each under the key of its own stub.
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

registration::GroupFeatureClassStub_base const& ConditionedDefaultValue::getStub_impl() {
    // Built on first use, which lets the initialiser below register it at load time whatever the
    // order of other static objects.
    static registration::GroupTransformationClassStub<ConditionedDefaultValue> const stub;
    return stub;
}

registration::GroupFeatureClassStub_base const& ConditionedDefaultValue::getStub() const {
    return getStub_impl();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (ConditionedDefaultValue::getStub_impl(), true);

} // namespace

} // namespace veltran::options_codegen::io
