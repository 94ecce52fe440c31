/*
 * Checks what a supported-values table writes as C++ text, what it reports to the generator and
 * graph, and which malformed tables it refuses. Most tests build a description from XML, take the
 * table out of the group's transformations and compare the statement from generateAdd literally,
 * blanks and line breaks included. The nested and the dumped form are both used through their
 * common base, Supported. Errors fall into three stages: malformed tables throw while being built,
 * unresolved names are merely reported when the group is plugged, and they throw once a statement
 * is asked for.
 */
#include "descrParser/Supported.hpp"

#include "descrParser/CriterionOption.hpp"
#include "descrParser/DumpedSupported.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/SelfContainedSupported.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::buildDescription;

// The stream starts empty, so the result is exactly what generateAdd writes. With the default
// prefix the option paths stand bare, as in "lang_" instead of "X.lang_".
std::string statementOf(Transformation const& transformation, std::string const& prefix = "") {
    std::ostringstream out;
    transformation.generateAdd(out, prefix);
    return out.str();
}

// A group that sees `SupportedFar`, which holds the option "mode", and holds
// the options "lang" and "out", the latter with `outFeatures`, and the group
// features `features`.
std::shared_ptr<OptionsDescription>
describe(std::string const& group, std::string const& outFeatures, std::string const& features) {
    // The "out" option is left open in the text so that nested tables can go inside it, while the
    // group features follow after it. The dependency is what lets a criterion name "mode" from the
    // other group.
    return buildDescription(R"(<options>
        <group name="SupportedFar" exportPrefix="f"><option name="mode"/></group>
        <group name=")" + group +
                            R"(" exportPrefix="g">
          <dependency name="SupportedFar"/>
          <option name="lang"/>
          <option name="out">)" +
                            outFeatures + R"(</option>)" + features + R"(
        </group></options>)");
}

// The first criterion gives no kind and is written as "present". The last criterionValues has no
// values attribute and becomes an empty list, so the second row reads {"z"}, {}.
std::string const table = R"(
    <criterionOption option="lang"/>
    <criterionOption kind="message-overload" option="mode"/>
    <combination><criterionValues values="x,y"/><criterionValues values="1"/></combination>
    <combination><criterionValues values="z"/><criterionValues/></combination>)";

TEST(Supported, BothTablesWriteOneStatementWithThePrefixBeforeItAndBeforeEveryPath) {
    auto const description =
        describe("SupportedBoth", "<selfContainedSupported>" + table + "</selfContainedSupported>",
                 R"(<dumpedSupported name="out">)" + table + "</dumpedSupported>");
    // The nested table comes before the dumped one. The reference casts below throw std::bad_cast
    // if either place holds another type.
    auto const& transformations = description->groups.at(1)->transformations;
    ASSERT_EQ(transformations.size(), 2u);
    auto const& nested = dynamic_cast<SelfContainedSupported const&>(*transformations[0]);
    auto const& dumped = dynamic_cast<DumpedSupported const&>(*transformations[1]);

    // An option of the table's own group is written as a member, "lang_", and one of another group
    // through that group's object, "SupportedFar_D.get_mode()". The prefix goes before both. Of
    // the two parentheses that end the last row, the first closes the row and the second the whole
    // statement.
    std::string const expected =
        "X.add_transformation\n"
        R"(        (selfContainedSupported ({{"present", X.lang_}, {"message-overload", )"
        "X.SupportedFar_D.get_mode()}}, &X.out_)\n"
        R"(         ({{"x", "y"}, {"1"}}))"
        "\n"
        R"(         ({{"z"}, {}})))";
    EXPECT_EQ(statementOf(dumped, "X."), expected);
    EXPECT_EQ(statementOf(nested, "X."), expected);
    EXPECT_EQ(statementOf(dumped),
              "add_transformation\n"
              R"(        (selfContainedSupported ({{"present", lang_}, {"message-overload", )"
              "SupportedFar_D.get_mode()}}, &out_)\n"
              R"(         ({{"x", "y"}, {"1"}}))"
              "\n"
              R"(         ({{"z"}, {}})))");
}

// The number of entries in a row follows the criteria, not the lists the row has: three criteria
// always give two separating commas. A row with the single list {"a"} is therefore written
// ({{"a"}, , }), and one without lists ({, , }). This differs from an empty list that is present,
// which is written as {}.
TEST(Supported, RowsGetOneEntryPerCriterionWhateverTheirValues) {
    struct Case {
        std::string name;
        std::string table;
        std::string statement;
    };
    std::vector<Case> const cases{
        {"NoRows", R"(<criterionOption option="lang"/>)",
         "add_transformation\n"
         R"(        (selfContainedSupported ({{"present", lang_}}, &out_)))"},
        {"NoCriteria", "<combination/><combination/>",
         "add_transformation\n"
         "        (selfContainedSupported ({}, &out_)\n"
         "         ({})\n"
         "         ({}))"},
        {"EmptyValues",
         R"(<criterionOption option="lang"/><criterionOption option="mode"/>
            <criterionOption option="lang"/>
            <combination><criterionValues values="a,,b"/><criterionValues values=""/>
              <criterionValues/></combination>)",
         "add_transformation\n"
         R"(        (selfContainedSupported ({{"present", lang_}, {"present", )"
         R"(SupportedFar_D.get_mode()}, {"present", lang_}}, &out_))"
         "\n"
         R"(         ({{"a", "", "b"}, {""}, {}})))"},
        // The entries of missing lists stay empty.
        {"ShortRow",
         R"(<criterionOption option="lang"/><criterionOption option="mode"/>
            <criterionOption option="lang"/>
            <combination><criterionValues values="a"/></combination>
            <combination/>)",
         "add_transformation\n"
         R"(        (selfContainedSupported ({{"present", lang_}, {"present", )"
         R"(SupportedFar_D.get_mode()}, {"present", lang_}}, &out_))"
         "\n"
         R"(         ({{"a"}, , })"
         ")\n"
         "         ({, , }))"},
    };
    // The case name also goes into the group name, so no two cases declare the same group.
    for (auto const& [name, tableText, statement] : cases) {
        SCOPED_TRACE(name);
        auto const description =
            describe("Supported" + name, "",
                     R"(<dumpedSupported name="out">)" + tableText + "</dumpedSupported>");
        // The table is the only transformation here because "out" gets no features of its own, so
        // at(0) finds it.
        EXPECT_EQ(statementOf(*description->groups.at(1)->transformations.at(0)), statement);
    }
}

// Unlike the full statement, emitValues knows nothing of the criteria and so pads nothing: a row
// without lists gives ({}) here, but ({, , }) in a table with three criteria. The row brings its
// own leading line break and indentation.
TEST(Supported, RowsWriteTheirOwnListsOnly) {
    std::ostringstream row;
    Supported::Combination{{{"x", "y"}, {"1"}}}.emitValues(row);
    EXPECT_EQ(row.str(), "\n         ({{\"x\", \"y\"}, {\"1\"}})");
    std::ostringstream empty;
    Supported::Combination{}.emitValues(empty);
    EXPECT_EQ(empty.str(), "\n         ({})");
}

// Too few lists are filled up with empty entries, but too many have no criterion to belong to, so
// the table is refused before it can be written.
TEST(Supported, RowWithMoreListsThanCriteriaIsRefusedWhenBuilt) {
    // The first row fits the single criterion and the second has one list too many. The message
    // counts rows from 1 and so must name combination 2, not 1.
    std::string const wide = R"(<criterionOption option="lang"/>
        <combination><criterionValues values="a"/></combination>
        <combination><criterionValues values="a"/><criterionValues values="b"/></combination>)";
    struct Case {
        std::string group;
        std::string outFeatures;
        std::string features;
        std::string message;
    };
    std::vector<Case> const cases{
        {"SupportedWideDumped", "", R"(<dumpedSupported name="out">)" + wide + "</dumpedSupported>",
         "Element 'dumpedSupported' of option 'out': combination 2 has 2 value lists, but the "
         "table has 1 criteria."},
        {"SupportedWideNested", "<selfContainedSupported>" + wide + "</selfContainedSupported>", "",
         "Element 'selfContainedSupported' of option 'out': combination 2 has 2 value lists, but "
         "the table has 1 criteria."},
    };
    for (auto const& [group, outFeatures, features, message] : cases) {
        SCOPED_TRACE(group);
        try {
            // The description is not kept: the exception has to come from building alone, without
            // a call to generateAdd.
            describe(group, outFeatures, features);
            ADD_FAILURE() << "no exception";
        } catch (IncompleteElementError const& error) {
            EXPECT_EQ(error.what(), "Group '" + group + "': " + message);
        }
    }
}

TEST(Supported, LabelHeadersAndGraphNameTheTablesOption) {
    // The comma is part of one option name here, not a separator between two, and the dumped table
    // has to find that option under the whole name.
    auto const description =
        buildDescription(R"(<options><group name="SupportedLabels" exportPrefix="s">
        <option name="a,b"><selfContainedSupported/></option>
        <dumpedSupported name="a,b"><criterionOption option="a,b"/></dumpedSupported>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    ASSERT_EQ(group.transformations.size(), 2u);
    for (auto const& transformation : group.transformations) {
        auto const& supported = dynamic_cast<Supported const&>(*transformation);
        EXPECT_EQ(supported.graphLabel(), "Supported-a,b");
        EXPECT_TRUE(supported.graphStyle().empty());
        EXPECT_EQ(
            testSupport::expandAll(supported.dependencyRules(GenerationConfig{generation::Cpp})),
            (std::vector<std::string>{
                "\"veltran/shared/options/core/supported/SelfContainedSupported.hpp\""}));
        // The header is needed for C++ only; for Sml the table offers no headers, declares itself
        // unsupported and formats even a filled row as nothing.
        EXPECT_TRUE(supported.dependencyRules(GenerationConfig{generation::Sml}).empty());
        EXPECT_FALSE(supported.supportsSml());
        EXPECT_EQ(supported.formatValuesForSml(Supported::Combination{{{"x"}}}), "");

        // The option only; the criteria add nothing.
        std::vector<std::shared_ptr<Feature const>> dependencies;
        // The dumped table's criterion names the same option, so an added criterion would show up
        // as a second entry.
        supported.graphDependencies(dependencies);
        EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{group.options.at(0)}));
    }
}

TEST(Supported, UnresolvedNamesAreReportedWhenPluggedAndRefusedWhenWritten) {
    // The capture must exist before the description is built, since the messages are printed while
    // the names are being resolved.
    testSupport::StderrCapture capture;
    // The table's option must be one of its own group; a criterion may be of
    // a group it sees.
    auto const description =
        buildDescription(R"(<options><group name="SupportedMissFar" exportPrefix="f">
          <option name="far"/>
        </group>
        <group name="SupportedMiss" exportPrefix="m">
          <dependency name="SupportedMissFar"/>
          <option name="own"/>
          <dumpedSupported name="far"><criterionOption option="own"/></dumpedSupported>
          <dumpedSupported name="own"><criterionOption option="far"/>
            <criterionOption option="nowhere"/></dumpedSupported>
        </group></options>)");
    // The recurse value in the text tells the two lookups apart: 0 for the table's option, sought
    // in its own group, and 1 for a criterion, sought in the groups it sees as well. Building
    // still succeeds. Taking the text also empties the capture, which the last check of this test
    // relies on.
    EXPECT_EQ(capture.take(), "Feature 'far' not found from 'SupportedMiss' (recurse = 0).\n"
                              "Feature 'nowhere' not found from 'SupportedMiss' (recurse = 1).\n");
    auto const& transformations = description->groups.at(1)->transformations;

    std::vector<std::shared_ptr<Feature const>> dependencies;
    transformations.at(0)->graphDependencies(dependencies);
    // An unresolved option is passed on as a null entry instead of being left out, so code that
    // walks these dependencies has to expect null.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));

    struct Case {
        Transformation const& table;
        std::string message;
    };
    // In the second table the option "own" and the criterion "far" do resolve; the one missing
    // criterion "nowhere" is enough to refuse the statement.
    Case const cases[] = {
        {*transformations.at(0), "Option 'far' was not found from group 'SupportedMiss'."},
        {*transformations.at(1), "Option 'nowhere' was not found from group 'SupportedMiss'."},
    };
    for (auto const& [table, message] : cases) {
        std::ostringstream out;
        try {
            table.generateAdd(out, "");
            ADD_FAILURE() << "no exception";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_EQ(error.what(), message);
        }
        // The references have to be checked before the first character is written, or a caller
        // would be left with half a statement in its output.
        EXPECT_EQ(out.str(), "");
    }

    // This table never had its group set, so even its own option is unresolved. Writing must throw
    // here too, and without printing a message.
    DumpedSupported const unplugged({}, "own", {});
    std::ostringstream out;
    EXPECT_THROW(unplugged.generateAdd(out, ""), UnresolvedReferenceError);
    EXPECT_EQ(capture.text(), "");
}

// Tables made directly in code bypass the XML, so the constructors themselves reject null entries.
// Positions are counted from 1: the null at index 1 is criterion 2, and the null at index 0 is
// combination 1.
TEST(Supported, EmptyCriteriaAndRowsMadeInCodeAreRefused) {
    auto const criterion =
        std::make_shared<CriterionOption>(CriterionOption::PresentationKind::Present, "c");
    try {
        DumpedSupported({criterion, nullptr}, "o", {});
        ADD_FAILURE() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(),
                     "The supported-values table of option 'o' lacks its criterion 2.");
    }
    try {
        // The criterion is valid this time, so that the check of the criteria passes and the one
        // of the rows is reached.
        SelfContainedSupported({criterion}, "o", {nullptr});
        ADD_FAILURE() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(),
                     "The supported-values table of option 'o' lacks its combination 1.");
    }
}

} // namespace
} // namespace veltran::options_codegen
