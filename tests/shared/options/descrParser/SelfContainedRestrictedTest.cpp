#include "descrParser/SelfContainedRestricted.hpp"

#include "descrParser/CriterionOption.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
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
using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

std::string statementOf(Constraint const& constraint) {
    std::ostringstream out;
    constraint.generateAdd(out);
    return out.str();
}

// A description whose second group, `group`, sees `RestrictedFar` (holding
// "mode") and holds "lang" and the option "out" with the table `table`.
std::shared_ptr<OptionsDescription> describe(std::string const& group, std::string const& table) {
    return buildDescription(R"(<options>
        <group name="RestrictedFar" exportPrefix="f"><option name="mode"/></group>
        <group name=")" + group +
                            R"(" exportPrefix="g">
          <dependency name="RestrictedFar"/>
          <option name="lang"/>
          <option name="out"><selfContainedSupported>)" +
                            table + R"(</selfContainedSupported></option>
        </group></options>)");
}

TEST(SelfContainedRestricted, WritesCriteriaOptionRowAndRestrictedValuesWithoutPrefix) {
    GroupParts parts;
    parts.options = {makeOption("lang"), makeOption("out,o")};
    auto const group = makeGroup("RestrictedInCode", parts);
    // All value lists are written, whatever the number of criteria.
    SelfContainedRestricted const restriction(
        {std::make_shared<CriterionOption>(CriterionOption::PresentationKind::Present, "lang")},
        "out,o", {{"x"}, {"y", "z"}}, {"r1", "r2"});
    group->constraints.push_back(std::make_shared<SelfContainedRestricted>(restriction));
    group->gather_features();
    group->plugFeatures<Feature>();

    EXPECT_EQ(statementOf(*group->constraints.at(0)),
              "add_constraint\n"
              R"(        (selfContainedRestrictedValues ({{"present", lang_}}, &out_)"
              ")\n"
              R"(         ({{"x"}, {"y", "z"}}, {"r1", "r2"})))");
}

TEST(SelfContainedRestricted, RestrictedRowsOfADescriptionWriteTheirWholeStatements) {
    struct Case {
        std::string name;
        std::string table;
        std::string statement;
    };
    std::vector<Case> const cases{
        {"Several",
         R"(<criterionOption option="lang"/><criterionOption kind="message-overload" option="mode"/>
            <combination restricted="a,,b"><criterionValues values="c,c99"/>
              <criterionValues/></combination>)",
         "add_constraint\n"
         R"(        (selfContainedRestrictedValues ({{"present", lang_}, {"message-overload", )"
         "RestrictedFar_D.get_mode()}}, &out_)\n"
         R"(         ({{"c", "c99"}, {}}, {"a", "", "b"})))"},
        {"EmptyText",
         R"(<criterionOption option="lang"/>
            <combination restricted=""><criterionValues values=""/></combination>)",
         "add_constraint\n"
         R"(        (selfContainedRestrictedValues ({{"present", lang_}}, &out_))"
         "\n"
         R"(         ({{""}}, {""})))"},
        {"NoLists", R"(<criterionOption option="lang"/><combination restricted="r"/>)",
         "add_constraint\n"
         R"(        (selfContainedRestrictedValues ({{"present", lang_}}, &out_))"
         "\n"
         R"(         ({}, {"r"})))"},
    };
    for (auto const& [name, table, statement] : cases) {
        SCOPED_TRACE(name);
        auto const description = describe("Restricted" + name, table);
        auto const& constraints = description->groups.at(1)->constraints;
        ASSERT_EQ(constraints.size(), 1u);
        EXPECT_EQ(statementOf(*constraints[0]), statement);
    }
}

TEST(SelfContainedRestricted, LabelHeadersAndGraphNameTheRestrictedOption) {
    auto const description = buildDescription(R"(<options>
        <group name="RestrictedLabels" exportPrefix="r">
          <option name="lang"/>
          <option name="x"><selfContainedSupported><criterionOption option="lang"/>
            <combination restricted="v"/></selfContainedSupported></option>
        </group></options>)");
    auto const& group = *description->groups.at(0);
    ASSERT_EQ(group.constraints.size(), 1u);
    auto const& restriction = *group.constraints[0];

    EXPECT_EQ(restriction.graphLabel(), "Restricted:x");
    EXPECT_TRUE(restriction.graphStyle().empty());
    EXPECT_EQ(
        testSupport::expandAll(restriction.dependencyRules(GenerationConfig{generation::Cpp})),
        (std::vector<std::string>{
            "\"veltran/shared/options/core/supported/SelfContainedSupported.hpp\""}));
    EXPECT_TRUE(restriction.dependencyRules(GenerationConfig{generation::Sml}).empty());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    restriction.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{group.options.at(1)}));
}

TEST(SelfContainedRestricted, SharedCriteriaAreResolvedByEveryRestrictionThatHoldsThem) {
    testSupport::StderrCapture capture;
    auto const description = describe("RestrictedShared", R"(
        <criterionOption option="nowhere"/>
        <combination restricted="a"/>
        <combination/>
        <combination restricted="b"/>)");
    auto const& constraints = description->groups.at(1)->constraints;

    ASSERT_EQ(constraints.size(), 2u);
    // The constraints first, then the table.
    EXPECT_EQ(capture.take(),
              "Feature 'nowhere' not found from 'RestrictedShared' (recurse = 1).\n"
              "Feature 'nowhere' not found from 'RestrictedShared' (recurse = 1).\n"
              "Feature 'nowhere' not found from 'RestrictedShared' (recurse = 1).\n");
    for (auto const& constraint : constraints) {
        std::ostringstream out;
        try {
            constraint->generateAdd(out);
            ADD_FAILURE() << "no exception";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_STREQ(error.what(),
                         "Option 'nowhere' was not found from group 'RestrictedShared'.");
        }
        EXPECT_EQ(out.str(), "");
    }
}

TEST(SelfContainedRestricted, UnresolvedOptionIsRefusedWhenWritten) {
    SelfContainedRestricted const unplugged({}, "out", {}, {"r"});
    try {
        statementOf(unplugged);
        ADD_FAILURE() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'out' is not resolved: it was never plugged into a group.");
    }
    try {
        SelfContainedRestricted({nullptr}, "out", {}, {"r"});
        ADD_FAILURE() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "The restriction of option 'out' lacks its criterion 1.");
    }
}

} // namespace
} // namespace veltran::options_codegen
