// The ignore transformation, and the `ignore` element of an option with its
// stub, registered while the library is loaded.

#include "descrParser/factory/Ignore.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Ignore.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

#include <boost/serialization/singleton.hpp>
#include <ostream>

namespace veltran::options_codegen {

namespace {

// The condition's text follows the option name directly.
std::string labelOf(std::string const& optionName, std::shared_ptr<Predicate> const& predicate) {
    // Without a condition the label is just this text, for example "Ignore foo" for an option
    // named `foo`.
    std::string label = "Ignore " + optionName;
    if (predicate) {
        appendDisplayText(label, *predicate);
    }
    return label;
}

} // namespace

// The label is built while the first base is initialised, so it must read the parameter, which is
// moved into the member only in the body. The parameter hides the member of the same name, hence
// the `this->` there.
Ignore::Ignore(std::string const& optionName, boost::optional<std::string> const& value,
               std::shared_ptr<Predicate> predicate)
    : TransformationWithPredicate(labelOf(optionName, predicate)), OptionTransformer(optionName),
      value(value) {
    this->predicate = std::move(predicate);
}

// Both bases declare this step, and generateAdd needs the results of both: the group and condition
// from the first, the resolved option from the second.
void Ignore::setFeatures(Group const* group) {
    TransformationWithPredicate::setFeatures(group);
    OptionTransformer::setFeatures(group);
}

// The order of the two calls is the order of the entries in `out`.
void Ignore::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    TransformationWithPredicate::graphDependencies(out);
    OptionTransformer::graphDependencies(out);
}

// The runtime header is added to whatever the base returns, so generated code that creates an
// Ignore object also includes its class.
std::vector<CppHeader> Ignore::dependencyRules(GenerationConfig const& config) const {
    auto headers = TransformationWithPredicate::dependencyRules(config);
    headers.push_back(constraintModule() / "Ignore.hpp");
    return headers;
}

// Written whole or not at all: an unresolved name leaves the stream as it was.
std::ostream& Ignore::generateAdd(std::ostream& out, std::string const& prefix) const {
    // The constructor accepts a null condition and merely leaves it out of the label, so its
    // absence is first reported here.
    if (!predicate) {
        throw IncompleteElementError("The ignore transformation of option '" + optionName + "'" +
                                     inGroup(group) + " has no condition.");
    }
    // The extra parenthesis opened for a phase is closed in front of `->forcePhase`, so both tests
    // of `phase` must stay in step. Leaving out the line breaks, value `v`, condition `c` and
    // phase `p` give `add_transformation ((new Ignore (&path, "v", c))->forcePhase
    // (Transformation::p))`; without value and phase it is `add_transformation (new Ignore (&path,
    // c))`.
    std::string text = prefix + "add_transformation\n        " + (phase ? "(" : "") +
                       "(new Ignore\n         (&" + prefix +
                       resolvedOption().fullAttrPath(group, true) + ",";
    if (value) {
        text += " \"" + *value + "\",";
    }
    text += "\n          " + predicate->generateCpp(group, prefix) + ")";
    if (phase) {
        text += ")->forcePhase (Transformation::" + *phase + ")";
    }
    return out << text << ")";
}

namespace io {

using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::putOptionalAttribute;

Ignore_ODN_base::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                        Transformation::Attributes const& transformation,
                                        boost::optional<std::string> const& value)
    : condition(condition), transformation(transformation), value(value) {}

Ignore_ODN_base::Ignore_ODN_base(Attributes const& attributes)
    : WithPredicate(attributes.condition), Transformation(attributes.transformation),
      value(attributes.value) {}

// Each base reads its own attributes from the same node, and `value` is read last; dumpAttributes
// writes the same three parts in the same order.
Ignore_ODN_base::Attributes Ignore_ODN_base::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const transformation = Transformation::createAttributes(node);
    auto const value = getOptionalAttribute("value", node);
    return Attributes(condition, transformation, value);
}

void Ignore_ODN_base::dumpAttributes(boost::property_tree::ptree& node) const {
    WithPredicate_base::dumpAttributes(node);
    Transformation::dumpAttributes(node);
    putOptionalAttribute("value", node, value);
}

// Attributes go into the tree first, then the child elements, which are limited to the predicate
// family, the one family that the element traits list.
boost::property_tree::ptree Ignore_ODN_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    treeBinder::dumpChildren<registration::PredicateFamily>(tree, *this);
    return tree;
}

// The stub is passed to the first base before the rest of the object exists, which works because
// getStub_impl is static.
Ignore_ODN::Ignore_ODN(Attributes const& attributes)
    : OptionFeature(getStub_impl()), Ignore_ODN_base(attributes) {}

// The singleton yields one shared stub, so the load-time call below and every constructed element
// refer to the same object.
registration::OptionFeatureClassStub_base const& Ignore_ODN::getStub_impl() {
    return boost::serialization::singleton<
        registration::OptionTransformationClassStub<Ignore_ODN>>::get_const_instance();
}

namespace {

// The tag is registered before the generator's first call.
[[maybe_unused]] bool const registered = (Ignore_ODN::getStub_impl(), true);

} // namespace

} // namespace io
} // namespace veltran::options_codegen
