/*
 * Supplies small elements for testing how attributes are read, written, matched to a stub by tag
 * and handed to a builder. An element's attributes are read from a property tree node into an
 * Attributes value, from which the constructor fills the fields; dumping writes the fields back.
 * The traits give class name and tag, BusinessClass gives the result type, and the build functions
 * append a line to buildLog. That log and wrappedRules are shared by the whole program and nothing
 * here empties them, so a test that compares them whole must clear them first.
 */
#pragma once

// Element classes registered in the library's four registries under tags used
// by tests only, one of each kind of stub. Including this header registers
// them at load. Their builders only log what they were given.

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Option.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/OptionCollectedFeaturesClassStub.hpp"
#include "descrParser/registration/OptionFeature.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/serialization/singleton.hpp>
#include <memory>
#include <string>
#include <vector>

namespace testFeatures {

namespace codegen = veltran::options_codegen;
using boost::property_tree::ptree;

// Handed to getRequiredAttribute together with the attribute name. The second value and the class
// name tell the two sites apart.
constexpr treeBinder::detail::AttributeSite conditionSite{"tests/support/TestFeatures.hpp", 1,
                                                          "TestCondition"};
constexpr treeBinder::detail::AttributeSite groupRuleSite{"tests/support/TestFeatures.hpp", 2,
                                                          "TestGroupRule"};

// "testCondition": a predicate naming an option.
class TestCondition : public codegen::io::Predicate {
public:
    struct Attributes {
        std::string option;
        // An empty optional is distinct from false, so an attribute that was not given need not
        // turn into an explicit false when the node is dumped.
        boost::optional<bool> negated;
    };

    explicit TestCondition(Attributes const& attributes)
        : option(attributes.option), negated(attributes.negated) {}

    // The attribute names must stay the same as in dumpAttributes, or a dumped element could not
    // be read back. The braces fill Attributes in declaration order, so reordering its members
    // means reordering the return value too.
    static Attributes createAttributes(ptree& node) {
        auto const option = treeBinder::detail::getRequiredAttribute(conditionSite, "option", node);
        auto const negated = treeBinder::detail::getOptionalAttribute<bool>("negated", node);
        return {option, negated};
    }

    void dumpAttributes(ptree& node) const {
        treeBinder::detail::putAttribute("option", node, option);
        treeBinder::detail::putOptionalAttribute("negated", node, negated);
    }

    static codegen::registration::PredicateClassStub_base const& getStub_impl();
    // Gives callers that hold only a base reference the same stub object that getStub_impl
    // returns.
    codegen::registration::PredicateClassStub_base const& getStub() const override {
        return getStub_impl();
    }

    std::string option;
    boost::optional<bool> negated;
};

// "testRule" under a group: a constraint about a named option, with a
// condition.
class TestGroupRule : public codegen::registration::GroupFeature,
                      public codegen::io::WithPredicate {
public:
    struct Attributes {
        // The condition's attributes are kept as one nested value, so the constructor can pass
        // them to WithPredicate unopened and this class need not know what they contain.
        codegen::io::WithPredicate_base::Attributes condition;
        std::string name;
    };

    explicit TestGroupRule(Attributes const& attributes)
        : WithPredicate(attributes.condition), name(attributes.name) {}

    static Attributes createAttributes(ptree& node) {
        auto const condition = WithPredicate_base::createAttributes(node);
        auto const name = treeBinder::detail::getRequiredAttribute(groupRuleSite, "name", node);
        return {condition, name};
    }

    // Both calls write into the same node, and a property tree keeps its children in insertion
    // order, so swapping them can change the dumped text.
    void dumpAttributes(ptree& node) const {
        WithPredicate_base::dumpAttributes(node);
        treeBinder::detail::putAttribute("name", node, name);
    }

    static codegen::registration::GroupFeatureClassStub_base const& getStub_impl();
    codegen::registration::GroupFeatureClassStub_base const& getStub() const override {
        return getStub_impl();
    }

    std::string name;
};

// "testTweak" under a group: a transformation without attributes.
class TestGroupTweak : public codegen::registration::GroupFeature {
public:
    // Empty, yet still declared, so that this class offers the same set of Attributes,
    // createAttributes and dumpAttributes as TestGroupRule does.
    struct Attributes {};

    explicit TestGroupTweak(Attributes const&) {}

    static Attributes createAttributes(ptree&) { return {}; }
    void dumpAttributes(ptree&) const {}

    static codegen::registration::GroupFeatureClassStub_base const& getStub_impl();
    codegen::registration::GroupFeatureClassStub_base const& getStub() const override {
        return getStub_impl();
    }
};

// "testRule" under an option: a constraint on the enclosing option, with a
// condition.
class TestOptionRule_ODN : public codegen::registration::OptionFeature,
                           public codegen::io::WithPredicate {
public:
    // The stub goes to the OptionFeature constructor, where the group elements override getStub
    // instead. Attributes is not declared in this class but found through its bases, and it is
    // passed on whole because the rule adds no attribute of its own.
    explicit TestOptionRule_ODN(Attributes const& attributes)
        : OptionFeature(getStub_impl()), WithPredicate(attributes) {}

    static codegen::registration::OptionFeatureClassStub_base const& getStub_impl();
};

// "testTweak" under an option: a transformation of the enclosing option.
class TestOptionTweak_ODN : public codegen::registration::OptionFeature {
public:
    struct Attributes {
        boost::optional<std::string> value;
    };

    explicit TestOptionTweak_ODN(Attributes const& attributes)
        : OptionFeature(getStub_impl()), value(attributes.value) {}

    // An unset value is kept as an empty optional and passed on in that form by dumpAttributes;
    // only the build log turns it into a dash.
    static Attributes createAttributes(ptree& node) {
        return {treeBinder::detail::getOptionalAttribute("value", node)};
    }
    void dumpAttributes(ptree& node) const {
        treeBinder::detail::putOptionalAttribute("value", node, value);
    }

    static codegen::registration::OptionFeatureClassStub_base const& getStub_impl();

    boost::optional<std::string> value;
};

// "testCollected" under an option: built together with the others of its
// option.
class TestCollected : public codegen::registration::OptionFeature {
public:
    struct Attributes {
        boost::optional<std::string> id;
    };

    explicit TestCollected(Attributes const& attributes)
        : OptionFeature(getStub_impl()), id(attributes.id) {}

    static Attributes createAttributes(ptree& node) {
        return {treeBinder::detail::getOptionalAttribute("id", node)};
    }
    void dumpAttributes(ptree& node) const {
        treeBinder::detail::putOptionalAttribute("id", node, id);
    }

    // Returns the base type for collected stubs, not OptionFeatureClassStub_base as the other
    // option elements do. The constructor passes this reference to OptionFeature, so the two types
    // must stay compatible.
    static codegen::registration::OptionCollectedFeaturesClassStub_base const& getStub_impl();

    boost::optional<std::string> id;
};

// What the builders were given, one line per call.
inline std::vector<std::string> buildLog;

// The wraps the option rule builder was given.
inline std::vector<codegen::factory::ODNwrap<TestOptionRule_ODN>> wrappedRules;

// An unset when is shown as a dash: with no condition and no children the text is "when=-
// children=0", and with when set to "x" and two children it is "when=x children=2". A when that is
// itself a dash looks the same as an unset one.
inline std::string conditionText(codegen::io::WithPredicate const& element) {
    return "when=" + element.when.value_or("-") +
           " children=" + std::to_string(element.derivedChildren.size());
}

} // namespace testFeatures

namespace treeBinder {

template <> struct ElementTraits<testFeatures::TestCondition> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestCondition";
    static constexpr char const* tag = "testCondition";
};

// Of the elements here, only the two that derive from WithPredicate set Families, naming the
// predicate family for their children.
template <> struct ElementTraits<testFeatures::TestGroupRule> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestGroupRule";
    static constexpr char const* tag = "testRule";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

template <> struct ElementTraits<testFeatures::TestGroupTweak> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestGroupTweak";
    static constexpr char const* tag = "testTweak";
};

// The tag is the same as that of TestGroupRule. The two do not clash because group and option
// elements are registered apart; the tweaks share a tag in the same way.
template <> struct ElementTraits<testFeatures::TestOptionRule_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestOptionRule_ODN";
    static constexpr char const* tag = "testRule";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

template <> struct ElementTraits<testFeatures::TestOptionTweak_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestOptionTweak_ODN";
    static constexpr char const* tag = "testTweak";
};

template <> struct ElementTraits<testFeatures::TestCollected> : ElementTraitsDefaults {
    static constexpr char const* className = "testFeatures::TestCollected";
    static constexpr char const* tag = "testCollected";
};

} // namespace treeBinder

namespace veltran::options_codegen {

// Declarations are enough for the builders below, since a null shared_ptr can be made and returned
// without the complete class.
class Predicate;
class Constraint;
class Transformation;

namespace factory {

// Each type must agree with the one in the shared_ptr that the build function for the same node
// returns. Rule and tweak of an option are keyed by ODNwrap and not by the bare element, because
// their builders take the wrap.
template <> struct BusinessClass<testFeatures::TestCondition> { using type = Predicate; };
template <> struct BusinessClass<testFeatures::TestGroupRule> { using type = Constraint; };
template <> struct BusinessClass<testFeatures::TestGroupTweak> { using type = Transformation; };
template <> struct BusinessClass<ODNwrap<testFeatures::TestOptionRule_ODN>> {
    using type = Constraint;
};
template <> struct BusinessClass<ODNwrap<testFeatures::TestOptionTweak_ODN>> {
    using type = Transformation;
};

// The model classes are not part of these tests: each builder gives an empty
// object after logging its input.
template <> inline std::shared_ptr<Predicate> build(testFeatures::TestCondition const& node) {
    // negated is not logged, so a test about it has to look at the element itself.
    testFeatures::buildLog.push_back("TestCondition option=" + node.option);
    return nullptr;
}

// A rule named "n" with no when and one child logs "TestGroupRule name=n when=- children=1".
template <> inline std::shared_ptr<Constraint> build(testFeatures::TestGroupRule const& node) {
    testFeatures::buildLog.push_back("TestGroupRule name=" + node.name + " " +
                                     testFeatures::conditionText(node));
    return nullptr;
}

template <> inline std::shared_ptr<Transformation> build(testFeatures::TestGroupTweak const&) {
    testFeatures::buildLog.push_back("TestGroupTweak");
    return nullptr;
}

template <>
inline std::shared_ptr<Constraint> build(ODNwrap<testFeatures::TestOptionRule_ODN> const& wrap) {
    // The option name comes from the wrap, because the element has no field for the option that
    // encloses it.
    testFeatures::buildLog.push_back("TestOptionRule_ODN option=" + wrap.optionName + " " +
                                     testFeatures::conditionText(wrap.node));
    // The log line holds only the option name, the when text and a count of children, so the wrap
    // is stored as well for tests that need to look at the node.
    testFeatures::wrappedRules.push_back(wrap);
    return nullptr;
}

template <>
inline std::shared_ptr<Transformation>
build(ODNwrap<testFeatures::TestOptionTweak_ODN> const& wrap) {
    // Without a value, a tweak under option "o" logs "TestOptionTweak_ODN option=o value=-".
    testFeatures::buildLog.push_back("TestOptionTweak_ODN option=" + wrap.optionName +
                                     " value=" + wrap.node.value.value_or("-"));
    return nullptr;
}

} // namespace factory

namespace registration {

// Takes all the nodes of one option in a single call and so logs one line for them together. This
// specialization must be declared before getStub_impl below instantiates the stub class, or the
// program would be ill-formed.
template <>
inline void OptionCollectedFeaturesClassStub<testFeatures::TestCollected>::build(
    Constraints&, Transformations&, std::string const& optionName,
    std::vector<std::shared_ptr<OptionFeature>> const& nodes) const {
    // Each id brings its own leading space. For option "o" with the ids "a" and unset, the line is
    // "TestCollected option=o ids: a -"; with no nodes it ends at "ids:".
    std::string ids;
    for (auto const& node : nodes) {
        // The cast is not checked at run time, so each node must be non-null and really a
        // TestCollected.
        ids += " " + static_cast<testFeatures::TestCollected const&>(*node).id.value_or("-");
    }
    testFeatures::buildLog.push_back("TestCollected option=" + optionName + " ids:" + ids);
}

} // namespace registration
} // namespace veltran::options_codegen

namespace testFeatures {

// The predicate and collected stubs are held by Boost's singleton, the others
// by a function-local static, as the library's element classes hold theirs.

inline codegen::registration::PredicateClassStub_base const& TestCondition::getStub_impl() {
    // The stub accessors are defined down here because instantiating a stub class can need the
    // traits and builders of its element, and a specialization has to be declared before its first
    // use.
    return boost::serialization::singleton<
        codegen::registration::PredicateClassStub<TestCondition>>::get_const_instance();
}

inline codegen::registration::GroupFeatureClassStub_base const& TestGroupRule::getStub_impl() {
    // The stub is constructed on the first call and shared by all later ones. The initializer of
    // registered makes such a call, so the stub does not have to wait for the first element to be
    // created.
    static codegen::registration::GroupConstraintClassStub<TestGroupRule> const stub;
    return stub;
}

inline codegen::registration::GroupFeatureClassStub_base const& TestGroupTweak::getStub_impl() {
    // The transformation kind of stub goes with the Transformation type that BusinessClass gives
    // for this element; the two have to be changed together.
    static codegen::registration::GroupTransformationClassStub<TestGroupTweak> const stub;
    return stub;
}

inline codegen::registration::OptionFeatureClassStub_base const&
TestOptionRule_ODN::getStub_impl() {
    // The template argument is the bare element, although the builder for it is keyed by ODNwrap.
    static codegen::registration::OptionConstraintClassStub<TestOptionRule_ODN> const stub;
    return stub;
}

inline codegen::registration::OptionFeatureClassStub_base const&
TestOptionTweak_ODN::getStub_impl() {
    static codegen::registration::OptionTransformationClassStub<TestOptionTweak_ODN> const stub;
    return stub;
}

inline codegen::registration::OptionCollectedFeaturesClassStub_base const&
TestCollected::getStub_impl() {
    return boost::serialization::singleton<codegen::registration::OptionCollectedFeaturesClassStub<
        TestCollected>>::get_const_instance();
}

// Registers every stub at load.
inline bool const registered =
    (TestCondition::getStub_impl(), TestGroupRule::getStub_impl(), TestGroupTweak::getStub_impl(),
     TestOptionRule_ODN::getStub_impl(), TestOptionTweak_ODN::getStub_impl(),
     TestCollected::getStub_impl(), true);

} // namespace testFeatures
