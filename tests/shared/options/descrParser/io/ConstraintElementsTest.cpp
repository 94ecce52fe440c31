/*
 * Tests how the constraint elements excludedBy, requires, incompatible and requiredBy are read
 * from XML, matched to a class and written back. Two registries, one for group features and one
 * for option features, map a tag to a stub, so a tag found in both gives a different class
 * depending on the parent. The helpers follow one path: stubOf finds the stub, its create builds
 * the object from a parsed tree, and its dump turns the object into a tree whose text is compared.
 * Whatever create leaves unread is reported on stderr and refused with CreationError.
 */
#include "descrParser/Exclude.hpp"
#include "descrParser/Incompatible.hpp"
#include "descrParser/RequiredBy.hpp"
#include "descrParser/Requires.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "descrParser/io/RequiredBy.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/serialization/singleton.hpp>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {
namespace {

using boost::property_tree::ptree;
using registration::GroupFeatureFamily;
using registration::OptionFeatureFamily;
using testSupport::parseElement;
using testSupport::treeText;

// Looks the tag up in the registry of one family. The caller has to name the family, since it
// cannot be deduced from the tag, and requires and excludedBy are registered in both.
template <class Family> Family const& stubOf(std::string const& tag) {
    return *veltran::util::Dictionary<std::string, Family>::instances().at(tag);
}

// Reads the element `tag` of `xml` through the stub of the family's registry,
// as the reader of a group or an option does.
template <class Family>
std::shared_ptr<typename Family::Element> readFeature(std::string const& xml,
                                                      std::string const& tag) {
    ptree node = parseElement(xml, tag);
    return stubOf<Family>(tag).create(node);
}

// The same, for a group feature of class `IoClass`.
template <class IoClass>
std::shared_ptr<IoClass const> readGroupFeature(std::string const& xml, std::string const& tag) {
    // The cast gives null for an object of another class. ASSERT_NE works only in functions that
    // return void, so EXPECT_NE records the mismatch and the null pointer still goes back to the
    // caller.
    auto element =
        std::dynamic_pointer_cast<IoClass const>(readFeature<GroupFeatureFamily>(xml, tag));
    EXPECT_NE(element, nullptr);
    return element;
}

// Gives the identifier that reports print for a class of this namespace, so expected texts are
// built with classId and not from a fixed string.
std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

// The element written back by its stub, under its stub's tag.
template <class Family>
std::string writtenBack(std::shared_ptr<typename Family::Element> const& object,
                        std::string const& tag) {
    // The dump holds the content of the element without its tag. Pushing it into a parent under
    // the tag adds the first line, such as "requires", and indents the rest by one level.
    ptree parent;
    parent.push_back({tag, stubOf<Family>(tag).dump(object)});
    return treeText(parent);
}

TEST(ConstraintElements, EachTagMapsToTheStubOfItsClassInBothFeatureRegistries) {
    auto const& groupFeatures =
        veltran::util::Dictionary<std::string, GroupFeatureFamily>::instances();
    auto const& optionFeatures =
        veltran::util::Dictionary<std::string, OptionFeatureFamily>::instances();

    // The stubs are singletons and the registry holds their addresses, so pointer equality shows
    // that the tag leads to this very instance.
    EXPECT_EQ(groupFeatures.at("excludedBy"),
              &boost::serialization::singleton<
                  registration::GroupConstraintClassStub<Exclude>>::get_const_instance());
    EXPECT_EQ(groupFeatures.at("requires"),
              &boost::serialization::singleton<
                  registration::GroupConstraintClassStub<Requires>>::get_const_instance());
    EXPECT_EQ(groupFeatures.at("incompatible"),
              &boost::serialization::singleton<
                  registration::GroupConstraintClassStub<Incompatible>>::get_const_instance());
    // Of these four tags, requiredBy is registered only for options and incompatible only for
    // groups; the other two are in both registries.
    EXPECT_EQ(groupFeatures.count("requiredBy"), 0u);
    EXPECT_EQ(optionFeatures.at("excludedBy"),
              &boost::serialization::singleton<
                  registration::OptionConstraintClassStub<Exclude_ODN>>::get_const_instance());
    EXPECT_EQ(optionFeatures.at("requires"),
              &boost::serialization::singleton<
                  registration::OptionConstraintClassStub<Requires_ODN>>::get_const_instance());
    EXPECT_EQ(optionFeatures.at("requiredBy"),
              &boost::serialization::singleton<
                  registration::OptionConstraintClassStub<RequiredBy_ODN>>::get_const_instance());
    EXPECT_EQ(optionFeatures.count("incompatible"), 0u);

    // Comparing the same entries with getStub_impl ties together the three ways to reach a stub:
    // the registry, the singleton and the class itself.
    EXPECT_EQ(groupFeatures.at("excludedBy"), &Exclude::getStub_impl());
    EXPECT_EQ(groupFeatures.at("requires"), &Requires::getStub_impl());
    EXPECT_EQ(groupFeatures.at("incompatible"), &Incompatible::getStub_impl());
    EXPECT_EQ(optionFeatures.at("excludedBy"), &Exclude_ODN::getStub_impl());
    EXPECT_EQ(optionFeatures.at("requires"), &Requires_ODN::getStub_impl());
    EXPECT_EQ(optionFeatures.at("requiredBy"), &RequiredBy_ODN::getStub_impl());
    // A stub also stores its own tag, which has to equal the key it is registered under.
    for (auto const& tag : {"excludedBy", "requires", "incompatible"}) {
        EXPECT_EQ(groupFeatures.at(tag)->key, tag);
    }
    for (auto const& tag : {"excludedBy", "requires", "requiredBy"}) {
        EXPECT_EQ(optionFeatures.at(tag)->key, tag);
    }
}

TEST(ConstraintElements, EveryObjectFindsTheStubOfItsClass) {
    // One set of attributes without a condition serves all six objects, as only their class
    // matters here.
    WithPredicate_base::Attributes const noCondition(boost::none);
    Exclude const exclude({noCondition, "x", boost::none});
    Requires const requires({noCondition, "x"});
    Incompatible const incompatible({noCondition, "x"});
    Exclude_ODN const excludeOdn({noCondition, boost::none});
    Requires_ODN const requiresOdn(noCondition);
    RequiredBy_ODN const requiredByOdn(noCondition);

    EXPECT_EQ(&exclude.getStub(), &Exclude::getStub_impl());
    EXPECT_EQ(&requires.getStub(), &Requires::getStub_impl());
    EXPECT_EQ(&incompatible.getStub(), &Incompatible::getStub_impl());
    // Group-level objects give their stub through getStub, option-level ones through the member
    // stub. Both have to lead to the class's own instance, even for objects that were constructed
    // directly and not read from XML.
    EXPECT_EQ(excludeOdn.stub, &Exclude_ODN::getStub_impl());
    EXPECT_EQ(requiresOdn.stub, &Requires_ODN::getStub_impl());
    EXPECT_EQ(requiredByOdn.stub, &RequiredBy_ODN::getStub_impl());
}

TEST(ConstraintElements, TheParentDecidesWhichClassASharedTagIsReadAs) {
    testSupport::StderrCapture capture;
    // The tags requires and excludedBy occur twice, inside the option and directly under the
    // group. The two domains differ, 1 in the option and 2 in the group, so a mix-up of the levels
    // would show.
    ptree node = parseElement(R"(<group name="Shared" exportPrefix="s">
        <option name="a">
          <requires when="p"/><excludedBy domain="1"/><requiredBy when="q"/>
        </option>
        <requires name="a" when="p"/>
        <excludedBy name="a" domain="2" when="p"/>
    </group>)",
                              "group");
    auto const group = treeBinder::create<Group>(node);
    // An empty rest shows that reading used up the whole tree, the nested option included.
    EXPECT_EQ(treeText(node), "");

    auto const& optionFeatures = group->options.at(0)->derivedChildren;
    // The features keep their document order, so the index fixes the class to expect: 0 requires,
    // 1 excludedBy, 2 requiredBy. A wrong size has to stop the test before the indexing below.
    ASSERT_EQ(optionFeatures.size(), 3u);
    // This comparison, repeated for each feature, shows the real class before the static_cast that
    // follows, which does no check of its own.
    EXPECT_EQ(optionFeatures[0]->stub, &Requires_ODN::getStub_impl());
    EXPECT_EQ(static_cast<Requires_ODN const&>(*optionFeatures[0]).when, std::string("p"));
    EXPECT_EQ(optionFeatures[1]->stub, &Exclude_ODN::getStub_impl());
    EXPECT_EQ(static_cast<Exclude_ODN const&>(*optionFeatures[1]).domain, std::string("1"));
    EXPECT_EQ(optionFeatures[2]->stub, &RequiredBy_ODN::getStub_impl());
    EXPECT_EQ(static_cast<RequiredBy_ODN const&>(*optionFeatures[2]).when, std::string("q"));
    // The option element is not counted here, as it goes to options; requires and excludedBy are
    // left.
    ASSERT_EQ(group->derivedChildren.size(), 2u);
    EXPECT_EQ(dynamic_cast<Requires const&>(*group->derivedChildren[0]).name, "a");
    auto const& exclude = dynamic_cast<Exclude const&>(*group->derivedChildren[1]);
    EXPECT_EQ(exclude.name, "a");
    EXPECT_EQ(exclude.domain, std::string("2"));
    EXPECT_EQ(exclude.when, std::string("p"));
    EXPECT_EQ(capture.text(), "");
}

TEST(ConstraintElements, MissingNamesAreWarnedAboutWithTheirShortLocationAndReadEmpty) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string warnings;
    };
    // Each text has to match exactly, header location included. An incompatible element with two
    // nameless options gives three lines, its own first and then one for each option; the missing
    // domain of the second option adds none.
    std::vector<Case> const cases{
        {R"(<excludedBy domain="a"/>)", "excludedBy",
         "Exclude.hpp:96:Attribute 'Exclude_base::name' not found.\n"},
        {R"(<requires><isSet name="b"/></requires>)", "requires",
         "Requires.hpp:57:Attribute 'Requires_base::name' not found.\n"},
        {"<incompatible/>", "incompatible",
         "Incompatible.hpp:125:Attribute 'Incompatible_base::name' not found.\n"},
        {R"(<incompatible><option domain="v"/><option/></incompatible>)", "incompatible",
         "Incompatible.hpp:125:Attribute 'Incompatible_base::name' not found.\n"
         "Incompatible.hpp:130:Attribute 'OptionForIncompatible::name' not found.\n"
         "Incompatible.hpp:130:Attribute 'OptionForIncompatible::name' not found.\n"},
        // Optional attributes are silent.
        {R"(<requires name="a"/>)", "requires", ""},
        {R"(<incompatible name="a"><option name="b"/></incompatible>)", "incompatible", ""},
    };
    for (auto const& [xml, tag, warnings] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        readFeature<GroupFeatureFamily>(xml, tag);
        EXPECT_EQ(capture.text(), warnings);
    }

    testSupport::StderrCapture capture;
    EXPECT_EQ(readGroupFeature<Exclude>("<excludedBy/>", "excludedBy")->name, "");
    EXPECT_EQ(readGroupFeature<Requires>("<requires/>", "requires")->name, "");
    auto const incompatible =
        readGroupFeature<Incompatible>("<incompatible><option/></incompatible>", "incompatible");
    EXPECT_EQ(incompatible->name, "");
    EXPECT_EQ(incompatible->options.at(0)->name, "");
    // A missing name and a missing domain end differently: the required name becomes an empty
    // string, the optional domain stays unset.
    EXPECT_EQ(incompatible->options.at(0)->domain, boost::none);
}

TEST(ConstraintElements, OptionLevelElementsHaveNoRequiredAttribute) {
    for (auto const& tag : {"excludedBy", "requires", "requiredBy"}) {
        SCOPED_TRACE(tag);
        testSupport::StderrCapture capture;
        // The tag is a plain character pointer here, so one operand has to become a std::string
        // before the texts can be joined.
        auto const element = readFeature<OptionFeatureFamily>("<" + std::string(tag) + "/>", tag);
        EXPECT_EQ(element->stub->key, tag);
        EXPECT_EQ(capture.text(), "");
    }
}

TEST(ConstraintElements, UndeclaredContentIsReportedAndRefused) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string reports;
    };
    // The group-level classes of excludedBy and requires declare name, but the option-level ones
    // do not. It is listed as an attribute and again, through the non-empty <xmlattr>, as data. In
    // the last case when was taken, so only the option child is left.
    std::vector<Case> const cases{
        {R"(<excludedBy name="a" domain="1"/>)", "excludedBy",
         "Some attributes remain for class '" + classIdOf("Exclude_ODN") + "':\n\t- name\n" +
             "Some data remain for class '" + classIdOf("Exclude_ODN") + "':\n\t- <xmlattr>\n"},
        {R"(<requires name="a" when="p"/>)", "requires",
         "Some attributes remain for class '" + classIdOf("Requires_ODN") + "':\n\t- name\n" +
             "Some data remain for class '" + classIdOf("Requires_ODN") + "':\n\t- <xmlattr>\n"},
        {R"(<requiredBy when="p"><option name="b"/></requiredBy>)", "requiredBy",
         "Some data remain for class '" + classIdOf("RequiredBy_ODN") + "':\n\t- option\n"},
    };
    for (auto const& [xml, tag, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        EXPECT_THROW(readFeature<OptionFeatureFamily>(xml, tag), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
    }

    // These cases use the group registry, where name is declared. Unlike excludedBy, requires
    // takes no domain; its isSet child is a valid predicate and so is missing from the report. In
    // both incompatible cases the listed option alone is reported, and its refusal also refuses
    // the parent.
    std::vector<Case> const groupCases{
        {R"(<requires name="a" domain="1"><isSet name="b"/></requires>)", "requires",
         "Some attributes remain for class '" + classIdOf("Requires") + "':\n\t- domain\n" +
             "Some data remain for class '" + classIdOf("Requires") + "':\n\t- <xmlattr>\n"},
        {R"(<excludedBy name="a"><messageOverload key="k" value="v"/></excludedBy>)", "excludedBy",
         "Some data remain for class '" + classIdOf("Exclude") + "':\n\t- messageOverload\n"},
        // An `option` child may carry only its two attributes and nothing
        // inside; its own reports come first.
        {R"(<incompatible name="a"><option name="b" value="1"/></incompatible>)", "incompatible",
         "Some attributes remain for class '" + classIdOf("OptionForIncompatible") +
             "':\n\t- value\n" + "Some data remain for class '" +
             classIdOf("OptionForIncompatible") + "':\n\t- <xmlattr>\n"},
        {R"(<incompatible name="a"><option name="b"><isSet name="c"/></option></incompatible>)",
         "incompatible",
         "Some data remain for class '" + classIdOf("OptionForIncompatible") + "':\n\t- isSet\n"},
    };
    for (auto const& [xml, tag, reports] : groupCases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        EXPECT_THROW(readFeature<GroupFeatureFamily>(xml, tag), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
    }
}

TEST(ConstraintElements, RequiredByDirectlyUnderAGroupIsNoGroupFeature) {
    testSupport::StderrCapture capture;
    ptree root = parseElement(
        R"(<options><group name="G" exportPrefix="g"><requiredBy when="p"/></group></options>)",
        "options");

    // The refusal starts at the group and ends the reading of the root too, which adds no report
    // of its own.
    EXPECT_THROW(treeBinder::create<OptionsDescription>(root), treeBinder::CreationError);
    EXPECT_EQ(capture.text(),
              "Some data remain for class '" + classIdOf("Group") + "':\n\t- requiredBy\n");
}

TEST(ConstraintElements, IncompatibleReadsInterleavedPredicatesAndOptionsEachInOrder) {
    testSupport::StderrCapture capture;
    // The children alternate between option and predicate: b, c, d, e, f. They are sorted into two
    // lists, c and e as predicates and b, d and f as options, each in document order.
    auto const element = readGroupFeature<Incompatible>(R"(<incompatible name="a" when="p">
        <option name="b"/>
        <isSet name="c"/>
        <option domain="1,2" name="d"/>
        <isSet name="e" value="false"/>
        <option name="f" domain="3"/>
    </incompatible>)",
                                                        "incompatible");
    auto const& incompatible = *element;

    EXPECT_EQ(incompatible.when, std::string("p"));
    ASSERT_EQ(incompatible.derivedChildren.size(), 2u);
    EXPECT_EQ(dynamic_cast<IsSet const&>(*incompatible.derivedChildren[0]).name, "c");
    EXPECT_EQ(dynamic_cast<IsSet const&>(*incompatible.derivedChildren[1]).name, "e");
    ASSERT_EQ(incompatible.options.size(), 3u);
    EXPECT_EQ(incompatible.options[0]->name, "b");
    EXPECT_EQ(incompatible.options[0]->domain, boost::none);
    EXPECT_EQ(incompatible.options[1]->name, "d");
    // The domain is kept as one text; the comma does not split it here.
    EXPECT_EQ(incompatible.options[1]->domain, std::string("1,2"));
    EXPECT_EQ(incompatible.options[2]->name, "f");
    EXPECT_EQ(incompatible.options[2]->domain, std::string("3"));
    // The accessor has to return a reference to the member itself, since a copy would have another
    // address.
    EXPECT_EQ(&Incompatible_base_option::get(incompatible), &incompatible.options);
    EXPECT_EQ(Incompatible_base_option::name(), "option");
    EXPECT_EQ(capture.text(), "");
}

TEST(ConstraintElements, GroupLevelElementsAreWrittenWhenNameAndDomainThenPredicates) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string written;
    };
    // Attributes are written as when, name, domain, whatever the source order. A name missing from
    // the source is still written, as an empty string. A domain of "" is written too, while an
    // absent one leaves no line. In the incompatible case the not predicate comes before both
    // options, although it stood between them.
    std::vector<Case> const cases{
        {R"(<excludedBy domain="1,2" name="a"><isSet name="b"/></excludedBy>)", "excludedBy",
         "excludedBy\n"
         "  <xmlattr>\n"
         "    name = \"a\"\n"
         "    domain = \"1,2\"\n"
         "  isSet\n"
         "    <xmlattr>\n"
         "      name = \"b\"\n"},
        {R"(<excludedBy name="a" when="p"/>)", "excludedBy",
         "excludedBy\n"
         "  <xmlattr>\n"
         "    when = \"p\"\n"
         "    name = \"a\"\n"},
        {R"(<excludedBy domain="" name="a" when="p"/>)", "excludedBy",
         "excludedBy\n"
         "  <xmlattr>\n"
         "    when = \"p\"\n"
         "    name = \"a\"\n"
         "    domain = \"\"\n"},
        {R"(<requires><isSet name="b"/><predicate id="q"/></requires>)", "requires",
         "requires\n"
         "  <xmlattr>\n"
         "    name = \"\"\n"
         "  isSet\n"
         "    <xmlattr>\n"
         "      name = \"b\"\n"
         "  predicate\n"
         "    <xmlattr>\n"
         "      id = \"q\"\n"},
        {R"(<incompatible name="a">
              <option name="b" domain="1"/><not><isSet name="c"/></not><option name="d"/>
            </incompatible>)",
         "incompatible",
         "incompatible\n"
         "  <xmlattr>\n"
         "    name = \"a\"\n"
         "  not\n"
         "    isSet\n"
         "      <xmlattr>\n"
         "        name = \"c\"\n"
         "  option\n"
         "    <xmlattr>\n"
         "      domain = \"1\"\n"
         "      name = \"b\"\n"
         "  option\n"
         "    <xmlattr>\n"
         "      name = \"d\"\n"},
    };
    for (auto const& [xml, tag, written] : cases) {
        SCOPED_TRACE(xml);
        // The requires case without a name causes a warning; the capture keeps it out of the
        // test's output, and its text is not compared here.
        testSupport::StderrCapture capture;
        auto const element = readFeature<GroupFeatureFamily>(xml, tag);
        EXPECT_EQ(writtenBack<GroupFeatureFamily>(element, tag), written);
    }
}

TEST(ConstraintElements, OptionLevelElementsAreWrittenWhenAndDomainThenPredicates) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string written;
    };
    // These classes have no name, so none is written, not even an empty one. With no attribute
    // set, as in the second requires case, the <xmlattr> node is left out altogether.
    std::vector<Case> const cases{
        {R"(<requires when="p"><isSet name="b"/></requires>)", "requires",
         "requires\n"
         "  <xmlattr>\n"
         "    when = \"p\"\n"
         "  isSet\n"
         "    <xmlattr>\n"
         "      name = \"b\"\n"},
        {"<requires><isSet name=\"b\"/></requires>", "requires",
         "requires\n"
         "  isSet\n"
         "    <xmlattr>\n"
         "      name = \"b\"\n"},
        {R"(<requiredBy when="p"/>)", "requiredBy",
         "requiredBy\n"
         "  <xmlattr>\n"
         "    when = \"p\"\n"},
        {R"(<excludedBy domain="x,,y" when="p"><isSet name="b"/></excludedBy>)", "excludedBy",
         "excludedBy\n"
         "  <xmlattr>\n"
         "    when = \"p\"\n"
         "    domain = \"x,,y\"\n"
         "  isSet\n"
         "    <xmlattr>\n"
         "      name = \"b\"\n"},
    };
    for (auto const& [xml, tag, written] : cases) {
        SCOPED_TRACE(xml);
        // No capture is set up, because no attribute is required at this level and these elements
        // give no warning.
        auto const element = readFeature<OptionFeatureFamily>(xml, tag);
        EXPECT_EQ(writtenBack<OptionFeatureFamily>(element, tag), written);
    }
}

TEST(ConstraintElements, ListedOptionReadsTheSameInAnyAttributeOrderAndWritesDomainFirst) {
    // Both texts hold the same attributes in opposite order and have to give equal members and
    // equal output.
    for (std::string const xml :
         {R"(<option domain="1" name="b"/>)", R"(<option name="b" domain="1"/>)"}) {
        SCOPED_TRACE(xml);
        ptree node = parseElement(xml, "option");
        // The listed option is created directly by its class here, without a lookup in a registry.
        auto const listed = treeBinder::create<OptionForIncompatible>(node);
        EXPECT_EQ(treeText(node), "");
        EXPECT_EQ(listed->name, "b");
        EXPECT_EQ(listed->domain, std::string("1"));
        // Here domain comes before name, the reverse of the group-level excludedBy element, which
        // writes name first.
        EXPECT_EQ(treeText(listed->dump()), "<xmlattr>\n"
                                            "  domain = \"1\"\n"
                                            "  name = \"b\"\n");
    }
}

} // namespace
} // namespace veltran::options_codegen::io
