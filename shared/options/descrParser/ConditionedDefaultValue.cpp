// The conditioned default value, and the `conditionedDefaultValue` element of
// an option with its stub, registered while the library is loaded.

#include "descrParser/factory/ConditionedDefaultValue.hpp"

#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/serialization/singleton.hpp>
#include <ostream>

namespace veltran::options_codegen {

namespace {

// Option "level" with value "3" and condition c gives "level = 3\nif c", with the backslash and
// the n kept as two characters. An empty predicate is accepted and leaves just "level = 3".
std::string labelOf(std::string const& optionName, std::shared_ptr<Predicate> const& predicate,
                    std::string const& value) {
    std::string label = optionName + " = " + value;
    if (predicate) {
        label += "\\nif ";
        appendDisplayText(label, *predicate);
    }
    return label;
}

} // namespace

// The predicate is moved in the body because the label, built for the first base, still reads the
// parameter. A missing condition passes here and is refused only by generateAdd.
ConditionedDefaultValue::ConditionedDefaultValue(std::string const& optionName,
                                                 std::shared_ptr<Predicate> predicate,
                                                 std::string const& value, bool forceBeforeStop,
                                                 bool displayMessage)
    : TransformationWithPredicate(labelOf(optionName, predicate, value)),
      OptionTransformer(optionName), value(value), forceBeforeStop(forceBeforeStop),
      displayMessage(displayMessage) {
    this->predicate = std::move(predicate);
}

// Both bases have their own version of this method, so each must be called by name. Without the
// second call the option would stay unresolved and generateAdd would throw.
void ConditionedDefaultValue::setFeatures(Group const* group) {
    TransformationWithPredicate::setFeatures(group);
    OptionTransformer::setFeatures(group);
}

void ConditionedDefaultValue::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    TransformationWithPredicate::graphDependencies(out);
    OptionTransformer::graphDependencies(out);
}

std::vector<CppHeader>
ConditionedDefaultValue::dependencyRules(GenerationConfig const& config) const {
    auto headers = TransformationWithPredicate::dependencyRules(config);
    // The text carries its own double quotes because CppHeader returns a header given as text
    // unchanged. It is appended after the language check in the base, so it is present even when
    // the base returns no headers.
    headers.emplace_back("\"veltran/shared/options/constraint/ConditionedDefaultValue.hpp\"");
    return headers;
}

// Written whole or not at all: an unresolved name leaves the stream as it was.
std::ostream& ConditionedDefaultValue::generateAdd(std::ostream& out,
                                                   std::string const& prefix) const {
    // Checked before the option is resolved, so a missing condition is reported first when both
    // are wrong.
    if (!predicate) {
        throw IncompleteElementError("The conditioned default value of option '" + optionName +
                                     "'" + inGroup(group) + " has no condition.");
    }
    // The extra opening parenthesis is needed only with a phase: "->" cannot follow a new
    // expression directly, so the object has to be wrapped as "(new ConditionedDefaultValue
    // (...))" before forcePhase can be called on it.
    std::string text = prefix + "add_transformation\n        " + (phase ? "(" : "") +
                       "(new ConditionedDefaultValue\n         (&" + prefix +
                       resolvedOption().fullAttrPath(group, true) + ",\n          " +
                       predicate->generateCpp(group, prefix) + ",\n          \"" + value + "\", " +
                       (forceBeforeStop ? "true" : "false") + ", " +
                       (displayMessage ? "true" : "false") + ")";
    // Closes the extra parenthesis opened above. With phase P the argument becomes "((new
    // ConditionedDefaultValue (...))->forcePhase (Transformation::P))", its last parenthesis being
    // the one written with the return.
    if (phase) {
        text += ")->forcePhase (Transformation::" + *phase + ")";
    }
    return out << text << ")";
}

namespace io {

using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
// Handed to the reader along with the required attribute; the optional ones are read without it.
constexpr treeBinder::detail::AttributeSite optionConditionedDefaultValueSite{
    "ConditionedDefaultValue.hpp", 95, "ConditionedDefaultValue_ODN_base"};
} // namespace

// Groups the attributes of both bases with the own ones, so that the element can be constructed
// from a single argument.
ConditionedDefaultValue_ODN_base::Attributes::Attributes(
    WithPredicate_base::Attributes const& condition,
    Transformation::Attributes const& transformation, std::string const& value,
    boost::optional<bool> const& forceBeforeStop, boost::optional<bool> const& displayMessage)
    : condition(condition), transformation(transformation), value(value),
      forceBeforeStop(forceBeforeStop), displayMessage(displayMessage) {}

ConditionedDefaultValue_ODN_base::ConditionedDefaultValue_ODN_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation),
      value(attributes.value), forceBeforeStop(attributes.forceBeforeStop),
      displayMessage(attributes.displayMessage) {}

// Both bases read their attributes from the same node before the own ones are read. The two flags
// stay optional, which keeps an absent attribute distinct from one given as false;
// ConditionedDefaultValue takes plain bools, so its creator has to settle the absent case.
ConditionedDefaultValue_ODN_base::Attributes
ConditionedDefaultValue_ODN_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    treeBinder::detail::AttributeReader reader(node);
    auto const value = reader.required(optionConditionedDefaultValueSite, "value");
    auto const forceBeforeStop = reader.optional<bool>("forceBeforeStop");
    auto const displayMessage = reader.optional<bool>("displayMessage");
    return Attributes(condition, transformation, value, forceBeforeStop, displayMessage);
}

// Mirrors createAttributes in names and order. An attribute added to one must be added to the
// other, or it is lost when an element is read and dumped again.
void ConditionedDefaultValue_ODN_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
    putAttribute("value", node, value);
    putOptionalAttribute("forceBeforeStop", node, forceBeforeStop);
    putOptionalAttribute("displayMessage", node, displayMessage);
}

// Attributes and child elements go into the same tree. The family named here has to match the one
// listed in the element's traits, since children are dumped by family.
boost::property_tree::ptree ConditionedDefaultValue_ODN_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

// The stub is passed to the first base before the rest of the object exists, which works because
// getStub_impl is static.
ConditionedDefaultValue_ODN::ConditionedDefaultValue_ODN(Attributes const& attributes)
    : OptionFeature(getStub_impl()), ConditionedDefaultValue_ODN_base(attributes) {}

// Each call returns the same singleton, so the registration below and all elements of this class
// share one stub.
registration::OptionFeatureClassStub_base const& ConditionedDefaultValue_ODN::getStub_impl() {
    return boost::serialization::singleton<registration::OptionTransformationClassStub<
        ConditionedDefaultValue_ODN>>::get_const_instance();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (ConditionedDefaultValue_ODN::getStub_impl(), true);

} // namespace

} // namespace io
} // namespace veltran::options_codegen
