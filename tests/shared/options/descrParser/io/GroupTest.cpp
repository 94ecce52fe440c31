#include "descrParser/io/Group.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"
#include "support/DigitGrouping.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"
#include "support/TreeText.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace io = veltran::options_codegen::io;
using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

// Start of every expected warning. The line numbers appended to it in the tests are literal, so
// they have to be adjusted whenever the positions reported for `Group.hpp` change.
std::string const groupHeader =
    "shared/options/descrParser/export/include/descrParser/io/Group.hpp";

// Reads a group that is expected to be fully consumed. The check is not fatal, so a leftover marks
// the test as failed but the group is still returned. The parsed node ends with this call, while
// the group lives on through its shared pointer.
std::shared_ptr<io::Group> readGroup(std::string const& xml) {
    ptree node = parseElement(xml, "group");
    auto group = treeBinder::create<io::Group>(node);
    EXPECT_EQ(treeText(node), "");
    return group;
}

TEST(GroupElements, MissingRequiredAttributesAreWarnedAboutPerClassAndReadEmpty) {
    struct Case {
        std::string xml;
        std::string warnings;
    };
    // The later cases give the group its own name and prefix so that only the nested elements
    // warn. A parent is read before its children, hence `Enum::name` comes before
    // `Literal::value`, and the two deprecation attributes before those of the mapping. Attributes
    // of one class share one line number.
    std::vector<Case> const cases{
        {"<group/>", groupHeader + ":84:Attribute 'Group_base::name' not found.\n" + groupHeader +
                         ":84:Attribute 'Group_base::exportPrefix' not found.\n"},
        {R"(<group name="W1" exportPrefix="w"><dependency/></group>)",
         groupHeader + ":66:Attribute 'Dependency::name' not found.\n"},
        {R"(<group name="W2" exportPrefix="w"><storage/></group>)",
         groupHeader + ":62:Attribute 'Storage::name' not found.\n"},
        {R"(<group name="W3" exportPrefix="w"><enum><literal/></enum></group>)",
         groupHeader + ":58:Attribute 'Enum::name' not found.\n" + groupHeader +
             ":48:Attribute 'Literal::value' not found.\n"},
        {R"(<group name="W4" exportPrefix="w"><deprecation><mapping/></deprecation></group>)",
         groupHeader + ":39:Attribute 'Deprecation::level' not found.\n" + groupHeader +
             ":39:Attribute 'Deprecation::options' not found.\n" + groupHeader +
             ":29:Attribute 'ValueMapping::old' not found.\n" + groupHeader +
             ":29:Attribute 'ValueMapping::new' not found.\n"},
    };
    for (auto const& [xml, warnings] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        readGroup(xml);
        EXPECT_EQ(capture.text(), warnings);
    }
}

TEST(GroupElements, MissingAttributesReadAsEmptyValues) {
    // Keeps the expected warnings out of the test output; their text is not compared here.
    testSupport::StderrCapture capture;
    auto const group = readGroup(
        R"(<group><dependency/><storage/><enum><literal/></enum><deprecation><mapping/></deprecation></group>)");

    EXPECT_EQ(group->name, "");
    EXPECT_EQ(group->exportPrefix, "");
    // Using `at` makes a child that was not read fail with an exception instead of an access
    // outside the vector.
    EXPECT_EQ(group->dependencies.at(0)->name, "");
    EXPECT_EQ(group->storages.at(0)->name, "");
    EXPECT_EQ(group->enums.at(0)->name, "");
    EXPECT_EQ(group->enums.at(0)->literals.at(0)->value, "");
    // The numeric level has no empty form, so a missing attribute gives 0, whereas an attribute
    // present with empty text is an error.
    EXPECT_EQ(group->deprecations.at(0)->level, 0);
    EXPECT_EQ(group->deprecations.at(0)->options, "");
    EXPECT_EQ(group->deprecations.at(0)->mappings.at(0)->oldValue, "");
    EXPECT_EQ(group->deprecations.at(0)->mappings.at(0)->newValue, "");
}

TEST(GroupElements, GroupWithoutExportPrefixIsWrittenWithAnEmptyOneThatReadsBackSilently) {
    testSupport::StderrCapture capture;
    auto const group = readGroup(R"(<group name="NoPrefix"/>)");
    // `take` also empties the capture, so the check at the end of the test sees only what the
    // second read writes.
    ASSERT_EQ(capture.take(),
              groupHeader + ":84:Attribute 'Group_base::exportPrefix' not found.\n");

    ptree dumped = group->dump();
    // A required attribute is written even when its value is empty. The absence is therefore lost
    // in the round trip: the second read finds an `exportPrefix`, though an empty one, and has no
    // reason to warn.
    EXPECT_EQ(treeText(dumped), "<xmlattr>\n"
                                "  name = \"NoPrefix\"\n"
                                "  exportPrefix = \"\"\n");

    auto const again = treeBinder::create<io::Group>(dumped);
    EXPECT_EQ(again->exportPrefix, "");
    EXPECT_EQ(capture.text(), "");
}

TEST(GroupElements, BooleanAttributesKeepTheirAbsenceAndReadEmptyTextAsFalse) {
    auto const group = readGroup(R"(<group name="Flags" exportPrefix="f" shouldDisplayHelp="">
        <enum name="FlagsEnum" caseSensitive=" true"><literal value="a" unofficial="TRUE"/></enum>
        <enum name="FlagsEnum2"><literal value="b"/></enum>
    </group>)");

    // A present attribute always gives a value here: empty text is false, " true" with its leading
    // space is true, and "TRUE" is false because case matters. Only an absent attribute gives
    // `boost::none`, as the second enum and its literal show.
    EXPECT_EQ(group->shouldDisplayHelp, boost::optional<bool>(false));
    EXPECT_EQ(group->enums.at(0)->caseSensitive, boost::optional<bool>(true));
    EXPECT_EQ(group->enums.at(0)->literals.at(0)->unofficial, boost::optional<bool>(false));
    EXPECT_EQ(group->enums.at(1)->caseSensitive, boost::none);
    EXPECT_EQ(group->enums.at(1)->literals.at(0)->unofficial, boost::none);

    auto const silent = readGroup(R"(<group name="Flags2" exportPrefix="f"/>)");
    EXPECT_EQ(silent->shouldDisplayHelp, boost::none);
}

TEST(GroupElements, LiteralKeepsItsTextMembersInOrderPerTag) {
    auto const group = readGroup(R"(<group name="Texts" exportPrefix="t">
        <enum name="TextsEnum">
            <comment>enum note</comment>
            <literal value="v">
                <comment>c1</comment>
                <alternativeString>a1</alternativeString>
                <comment>c2</comment>
                <alternativeString>a2</alternativeString>
            </literal>
        </enum>
    </group>)");

    auto const& anEnum = *group->enums.at(0);
    auto const& literal = *anEnum.literals.at(0);
    // Each tag fills its own vector, so the order within a tag is kept but the alternation between
    // comments and alternative strings is not recorded.
    EXPECT_EQ(literal.alternativeStrings, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(literal.comments, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(anEnum.comments, std::vector<std::string>{"enum note"});
    // Written back, the children are grouped by tag: the comment of the enum follows the literal
    // although it preceded it in the source, and the literal writes its strings before its
    // comments.
    EXPECT_EQ(treeText(anEnum.dump()), "<xmlattr>\n"
                                       "  name = \"TextsEnum\"\n"
                                       "literal\n"
                                       "  <xmlattr>\n"
                                       "    value = \"v\"\n"
                                       "  alternativeString = \"a1\"\n"
                                       "  alternativeString = \"a2\"\n"
                                       "  comment = \"c1\"\n"
                                       "  comment = \"c2\"\n"
                                       "comment = \"enum note\"\n");
}

// Covers an attribute on a text member, an unknown child in a mapping, an undeclared attribute of
// a storage and a dependency nested in another. The comment and the mapping sit two levels below
// the group, so the refusal has to travel up through the enum or deprecation that is being read.
TEST(GroupElements, MemberChildrenThatKeepContentAreRefused) {
    for (
        std::string const member :
        {R"(<enum name="RefusedEnum"><literal value="v"><comment lang="en">c</comment></literal></enum>)",
         R"(<deprecation level="1" options="-a"><mapping old="a" new="b"><x/></mapping></deprecation>)",
         R"(<storage name="s" type="int"/>)",
         R"(<dependency name="d"><dependency name="e"/></dependency>)"}) {
        SCOPED_TRACE(member);
        // Only the exception is checked here; the capture just holds back any reports.
        testSupport::StderrCapture capture;
        ptree node = parseElement(
            "<group name=\"Refused\" exportPrefix=\"r\">" + member + "</group>", "group");

        EXPECT_THROW(treeBinder::create<io::Group>(node), treeBinder::CreationError);
    }
}

TEST(GroupElements, UndeclaredChildOfAGroupIsReportedAndTheGroupRefusedByItsRoot) {
    testSupport::StderrCapture capture;
    ptree root = parseElement(
        R"(<options><group name="Odd" exportPrefix="o"><oddity/></group></options>)", "options");

    // The same oddity in a group read on its own would only be reported. Here the group is a child
    // of the options element, and a child that keeps content is refused, which ends the read of
    // the root too.
    EXPECT_THROW(treeBinder::create<io::OptionsDescription>(root), treeBinder::CreationError);
    EXPECT_EQ(capture.text(),
              "Some data remain for class '" +
                  treeBinder::detail::classId("veltran::options_codegen::io::Group") +
                  "':\n\t- oddity\n");
}

TEST(GroupElements, DeprecationLevelIsAnUnsigned16BitNumber) {
    struct Case {
        std::string text;
        unsigned short level;
        std::string written;
    };
    // Signs and leading zeros are accepted and vanish on writing, so "+2" comes back as 2 and
    // "007" as 7. A minus sign wraps around in 16 bits: "-1" becomes 65536 - 1 = 65535.
    std::vector<Case> const valid{
        {"2", 2, "2"}, {"+2", 2, "2"}, {"007", 7, "7"}, {"-1", 65535, "65535"}, {"+5", 5, "5"}};
    for (auto const& [text, level, written] : valid) {
        SCOPED_TRACE("level '" + text + "'");
        auto const group =
            readGroup(R"(<group name="Levels" exportPrefix="l"><deprecation level=")" + text +
                      R"(" options="-a"/></group>)");
        auto const& deprecation = *group->deprecations.at(0);
        EXPECT_EQ(deprecation.level, level);
        EXPECT_EQ(treeText(deprecation.dump()), "<xmlattr>\n"
                                                "  level = \"" +
                                                    written +
                                                    "\"\n"
                                                    "  options = \"-a\"\n");
    }

    // None of these converts: 65536 is one more than the type can hold, "two" is no number, a
    // leading space is not skipped, and empty text holds no digits.
    for (std::string const text : {"65536", "two", " 2", ""}) {
        SCOPED_TRACE("level '" + text + "'");
        ptree node =
            parseElement(R"(<group name="BadLevels" exportPrefix="l"><deprecation level=")" + text +
                             R"(" options="-a"/></group>)",
                         "group");

        EXPECT_THROW(treeBinder::create<io::Group>(node), boost::bad_lexical_cast);
        // `get_child` throws when the path does not exist, so this line also proves that the
        // unreadable attribute was not removed from the tree.
        EXPECT_EQ(node.get_child("deprecation.<xmlattr>.level").data(), text);
    }
}

// A level is written back as the global locale of the moment writes numbers,
// digit grouping included, and that text reads back to the same level under
// the same locale.
TEST(GroupElements, DeprecationLevelReadsBackAsItWasWrittenUnderTheLocaleOfTheMoment) {
    struct Numbers {
        std::string name;
        bool classic;
        std::string grouping;
        char separator;
        std::vector<std::string> written;
    };
    std::vector<unsigned short> const levels{0, 7, 999, 1000, 12345, 65535};
    std::vector<Numbers> const localeCases{
        {"classic", true, "", '\0', {"0", "7", "999", "1000", "12345", "65535"}},
        {"',' in threes", false, "\3", ',', {"0", "7", "999", "1,000", "12,345", "65,535"}},
        {"'x' by two, then three",
         false,
         "\2\3",
         'x',
         {"0", "7", "9x99", "10x00", "123x45", "655x35"}},
    };
    for (auto const& numbers : localeCases) {
        SCOPED_TRACE("numbers " + numbers.name);
        for (std::size_t index = 0; index < levels.size(); ++index) {
            auto const level = std::to_string(levels[index]);
            SCOPED_TRACE("level " + level);
            auto const group = readGroup(R"(<group name="LocaleLevels" exportPrefix="l">)"
                                         R"(<deprecation level=")" +
                                         level + R"(" options="-a"/></group>)");
            std::unique_ptr<testSupport::GlobalDigitGrouping> grouping;
            if (!numbers.classic) {
                grouping = std::make_unique<testSupport::GlobalDigitGrouping>(numbers.grouping,
                                                                              numbers.separator);
            }

            ptree written = group->dump();
            EXPECT_EQ(written.get<std::string>("deprecation.<xmlattr>.level"),
                      numbers.written[index]);
            auto const readBack = treeBinder::create<io::Group>(written);
            EXPECT_EQ(readBack->deprecations.at(0)->level, levels[index]);
        }
    }
}

TEST(GroupElements, DeprecationKeepsItsConditionItsPredicatesAndItsMappings) {
    auto const group = readGroup(R"(<group name="Deprecated" exportPrefix="d">
        <deprecation when="p" level="3" options="-a,-b" substitute="-c">
            <mapping old="1" new="one"/>
            <testCondition option="-a"/>
            <mapping old="2" new="two"/>
        </deprecation>
    </group>)");

    auto const& deprecation = *group->deprecations.at(0);
    EXPECT_EQ(deprecation.when, boost::optional<std::string>("p"));
    // Optional attributes that were not given stay unset and are missing from the dump below,
    // rather than being written with empty values.
    EXPECT_EQ(deprecation.abandoned, boost::none);
    EXPECT_EQ(deprecation.defaultValue, boost::none);
    EXPECT_EQ(deprecation.substitute, boost::optional<std::string>("-c"));
    // Must stop the test on failure, because the next check indexes the list.
    ASSERT_EQ(deprecation.derivedChildren.size(), 1u);
    // The cast to a reference throws `std::bad_cast` if the predicate is of another class, so no
    // null check is needed.
    EXPECT_EQ(
        dynamic_cast<testFeatures::TestCondition const&>(*deprecation.derivedChildren[0]).option,
        "-a");
    // The condition stood between the two mappings in the source but is written before both:
    // polymorphic children come first, then the member children in their own order.
    EXPECT_EQ(treeText(deprecation.dump()), "<xmlattr>\n"
                                            "  when = \"p\"\n"
                                            "  level = \"3\"\n"
                                            "  options = \"-a,-b\"\n"
                                            "  substitute = \"-c\"\n"
                                            "testCondition\n"
                                            "  <xmlattr>\n"
                                            "    option = \"-a\"\n"
                                            "mapping\n"
                                            "  <xmlattr>\n"
                                            "    old = \"1\"\n"
                                            "    new = \"one\"\n"
                                            "mapping\n"
                                            "  <xmlattr>\n"
                                            "    old = \"2\"\n"
                                            "    new = \"two\"\n");
}

TEST(GroupElements, GroupIsWrittenWithMembersByTagThenItsFeaturesInDocumentOrder) {
    auto const group = readGroup(R"(<group exportPrefix="o" name="Ordered">
        <testTweak/>
        <option name="-a"/>
        <storage name="s"/>
        <enum name="OrderedEnum"/>
        <testRule name="-a"><testCondition option="-b"/></testRule>
        <option name="-b"/>
        <dependency name="BaseGroup"/>
    </group>)");

    // Just the tweak and the rule land in this list. The options, storages, enums and dependencies
    // go to their member lists, and the condition belongs to the rule that contains it.
    ASSERT_EQ(group->derivedChildren.size(), 2u);
    // Comparing addresses is enough to identify the class, as `getStub` returns a reference to the
    // stub object of that class.
    EXPECT_EQ(&group->derivedChildren[0]->getStub(), &testFeatures::TestGroupTweak::getStub_impl());
    EXPECT_EQ(&group->derivedChildren[1]->getStub(), &testFeatures::TestGroupRule::getStub_impl());

    // The members appear as dependency, enum, option and storage, whatever their order in the
    // source; within a tag the source order holds, so "-a" stays before "-b". The attributes are
    // reordered as well, with the name ahead of the prefix.
    std::string const members = "<xmlattr>\n"
                                "  name = \"Ordered\"\n"
                                "  exportPrefix = \"o\"\n"
                                "dependency\n"
                                "  <xmlattr>\n"
                                "    name = \"BaseGroup\"\n"
                                "enum\n"
                                "  <xmlattr>\n"
                                "    name = \"OrderedEnum\"\n"
                                "option\n"
                                "  <xmlattr>\n"
                                "    name = \"-a\"\n"
                                "option\n"
                                "  <xmlattr>\n"
                                "    name = \"-b\"\n"
                                "storage\n"
                                "  <xmlattr>\n"
                                "    name = \"s\"\n";
    // The group's own dump stops after its members. The tweak and the rule are missing from it, so
    // it must not be taken for the complete element.
    EXPECT_EQ(treeText(group->dump()), members);

    io::OptionsDescription description{io::OptionsDescription::Attributes{}};
    description.groups.push_back(group);
    // Written through the description, the same group has its features appended after the members,
    // in document order. The expected text is indented one level because it now hangs below a
    // `group` node.
    EXPECT_EQ(treeText(description.dump()),
              "group\n" + testSupport::indented(members + "testTweak = \"\"\n"
                                                          "testRule\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"-a\"\n"
                                                          "  testCondition\n"
                                                          "    <xmlattr>\n"
                                                          "      option = \"-b\"\n"));
}

} // namespace
