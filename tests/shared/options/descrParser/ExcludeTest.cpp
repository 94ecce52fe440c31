/*
 * Checks the exclusion constraint built from an excludedBy element: its label, headers, graph
 * dependencies and generated statement. Most tests read a small XML description, which builds and
 * plugs the constraint, and then query it; two construct it directly and call setFeatures
 * themselves. The domain text and the condition shape the statement. A missing condition stops the
 * build, while an unknown option is only reported on stderr and throws once the statement is
 * written.
 */
#include "descrParser/Exclude.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/FeatureQueries.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using testSupport::buildDescription;
using testSupport::constraintHeader;
using testSupport::expandAll;
using testSupport::graphDependenciesOf;
using testSupport::predicateHeader;
using testSupport::statementOf;

GenerationConfig const cpp{generation::Cpp};
GenerationConfig const sml{generation::Sml};

using Dependencies = std::vector<std::shared_ptr<Feature const>>;

// The reference cast throws std::bad_cast if the constraint is of another class. The result
// belongs to the description, which has to stay alive while it is used.
Exclude const& excludeOf(std::shared_ptr<Constraint> const& constraint) {
    return dynamic_cast<Exclude const&>(*constraint);
}

TEST(Exclude, WithoutDomainTheStatementHasFourLines) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/>
        <excludedBy name="x"><isSet name="y"/></excludedBy>
    </group></options>)");
    auto const& exclude = excludeOf(description->groups.at(0)->constraints.at(0));

    // No domain attribute means an empty list, and the statement then has no brace line at all. A
    // missing value on isSet counts as true, written as (1) in the label.
    EXPECT_TRUE(exclude.domains.empty());
    EXPECT_EQ(exclude.label, "Exclude:x\\nif IsSet:observe:-y(1)");
    EXPECT_EQ(exclude.graphLabel(), exclude.label);
    EXPECT_TRUE(exclude.graphStyle().empty());
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&x_,\n"
                                    "          predicate::isSet (y_, true)))");
    EXPECT_EQ(expandAll(exclude.dependencyRules(cpp)),
              (std::vector<std::string>{constraintHeader("ExcludeConstraint"),
                                        predicateHeader("IsSet")}));
    // The constraint asks for headers only in C++ generation; for SML the list is empty.
    EXPECT_TRUE(exclude.dependencyRules(sml).empty());
    EXPECT_EQ(exclude.className(), "ExcludeConstraint");
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, DomainValuesStandInABraceLineAsTheyAreWritten) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x" type="string"/><option name="y"/><option name="z" type="string"/>
        <excludedBy name="x" domain="a, b,,c&quot;d,">
          <and><isSet name="y"/><hasValue name="z" value="v"/></and>
        </excludedBy>
    </group></options>)");
    auto const& exclude = excludeOf(description->groups.at(0)->constraints.at(0));

    // The text is split at commas and nothing is trimmed or dropped: the blank before b stays, the
    // double comma gives an empty value, and the comma at the end gives another.
    EXPECT_EQ(exclude.domains, (std::vector<std::string>{"a", " b", "", "c\"d", ""}));
    EXPECT_EQ(exclude.label,
              "Exclude:x\\na,  b, , c\"d, \\nif IsSet:observe:-y(1) & HasValue:observe:-z v");
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&x_,\n"
                                    "          {\"a\", \" b\", \"\", \"c\"d\", \"\"},\n"
                                    "          (predicate::isSet (y_, true)) &\n"
                                    "         (predicate::hasValue (z_, \"v\"))))");
    // The And header is listed before and after those of its operands; repeats are kept, so the
    // list has five entries.
    EXPECT_EQ(expandAll(exclude.dependencyRules(cpp)),
              (std::vector<std::string>{constraintHeader("ExcludeConstraint"),
                                        predicateHeader("And"), predicateHeader("IsSet"),
                                        predicateHeader("HasValue"), predicateHeader("And")}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, EmptyDomainTextIsOneEmptyValue) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"><excludedBy domain="" when="p"/></option>
        <predicate id="p"><isSet name="x"/></predicate>
    </group></options>)");
    auto const& exclude = excludeOf(description->groups.at(0)->constraints.at(0));

    // An empty attribute differs from an absent one: it gives one empty value, and so the
    // statement gets its brace line.
    EXPECT_EQ(exclude.domains, std::vector<std::string>{""});
    EXPECT_EQ(exclude.label, "Exclude:x\\n\\nif PredicateReference:p");
    // A condition taken from when is written as the predicate's name with _P. It adds no predicate
    // header, and it may refer to a predicate defined further down in the group.
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&x_,\n"
                                    "          {\"\"},\n"
                                    "          p_P))");
    EXPECT_EQ(expandAll(exclude.dependencyRules(cpp)),
              std::vector<std::string>{constraintHeader("ExcludeConstraint")});
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, OptionLevelElementIsAboutTheWholeNameOfItsOption) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="a,b"><excludedBy domain="on"><isSet name="c" value="false"/></excludedBy></option>
        <option name="c"/>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& exclude = excludeOf(group.constraints.at(0));

    // The comma is not split here: the constraint keeps the name "a,b" and resolves it to that one
    // option. The generated member name uses only the first part, a_.
    EXPECT_EQ(exclude.optionName, "a,b");
    EXPECT_EQ(exclude.option, group.options.at(0));
    EXPECT_EQ(exclude.label, "Exclude:a,b\\non\\nif IsSet:observe:-c(0)");
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&a_,\n"
                                    "          {\"on\"},\n"
                                    "          predicate::isSet (c_, false)))");
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, OptionOfAVisibleGroupIsReachedThroughItsGroup) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options>
      <group name="Common" exportPrefix="c"><option name="shared-x"/></group>
      <group name="User" exportPrefix="u">
        <dependency name="Common"/>
        <option name="local"/>
        <excludedBy name="shared-x" domain="1"><isSet name="local"/></excludedBy>
      </group></options>)");
    auto const& exclude = excludeOf(description->groups.at(1)->constraints.at(0));

    // Here the lookup goes on into groups named as dependencies, so the constraint of User holds
    // an option owned by Common.
    EXPECT_EQ(exclude.option, description->groups.at(0)->options.at(0));
    // An option of another group is reached through that group's object and a getter, with the
    // dash of shared-x turned into an underscore.
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&Common_D.get_shared_x(),\n"
                                    "          {\"1\"},\n"
                                    "          predicate::isSet (local_, true)))");
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, WhenIsTheConditionBeforeNestedPredicates) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/>
        <predicate id="p"><isSet name="y"/></predicate>
        <excludedBy name="x" when="p"><isSet name="y"/><isSet name="x"/></excludedBy>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& exclude = excludeOf(group.constraints.at(0));

    // With a when attribute the nested predicates play no part: neither isSet shows up in the
    // label.
    EXPECT_EQ(exclude.label, "Exclude:x\\nif PredicateReference:p");
    // The dependencies confirm it: the predicate p stands in for the condition and option y is
    // absent.
    EXPECT_EQ(graphDependenciesOf(exclude),
              (Dependencies{group.predicates.at(0), group.options.at(0)}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Exclude, GraphDependenciesAreTheConditionsThenTheOption) {
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/><option name="z"/>
        <excludedBy name="x"><or><isSet name="z"/><isSet name="y"/></or></excludedBy>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    // The order follows the condition and not the declarations: z at index 2, then y at 1, and
    // last the excluded option x at 0.
    EXPECT_EQ(graphDependenciesOf(*group.constraints.at(0)),
              (Dependencies{group.options.at(2), group.options.at(1), group.options.at(0)}));
}

TEST(Exclude, UnknownOptionIsReportedWhenPluggedAndStopsTheStatement) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="y"/>
        <excludedBy name="nowhere"><isSet name="y"/></excludedBy>
    </group></options>)");
    auto const& exclude = excludeOf(description->groups.at(0)->constraints.at(0));

    // Building the description already plugs the constraint, so the message is there before
    // anything is asked of it. The report is no exception; the description remains usable.
    EXPECT_EQ(capture.take(), "Feature 'nowhere' not found from 'G' (recurse = 1).\n");
    EXPECT_EQ(exclude.option, nullptr);
    // The missing option keeps its place at the end of the list as a null pointer.
    EXPECT_EQ(graphDependenciesOf(exclude),
              (Dependencies{description->groups.at(0)->options.at(0), nullptr}));
    EXPECT_THAT([&] { statementOf(exclude); },
                ThrowsMessage<UnresolvedReferenceError>(
                    StrEq("Option 'nowhere' was not found from group 'G'.")));
}

TEST(Exclude, ElementWithoutConditionIsRefusedWhenBuilt) {
    struct Case {
        std::string xml;
        std::string message;
    };
    // A domain alone does not count as a condition. The second case shows that an element inside
    // an option is reported under that option's full name.
    std::vector<Case> const cases{
        {R"(<options><group name="G" exportPrefix="g"><option name="x"/>
              <excludedBy name="x" domain="a"/></group></options>)",
         "Element 'excludedBy' for option 'x' has no condition: it needs a 'when' attribute or a "
         "predicate child"},
        {R"(<options><group name="G" exportPrefix="g">
              <option name="a,b"><excludedBy/></option></group></options>)",
         "Element 'excludedBy' for option 'a,b' has no condition: it needs a 'when' attribute or "
         "a predicate child"},
    };
    for (auto const& [xml, message] : cases) {
        SCOPED_TRACE(xml);
        // Reading the XML succeeds and stays outside the checked call, so the exception can only
        // come from building.
        auto const schema = testSupport::readDescription(xml);
        EXPECT_THAT([&] { factory::build<io::OptionsDescription>(*schema); },
                    ThrowsMessage<IncompleteElementError>(StrEq("Group 'G': " + message)));
        // A failed build must leave no group registered under its name, or later lookups would
        // find it.
        EXPECT_THROW(Group::getInstance("G"), std::out_of_range);
    }
}

TEST(Exclude, ConstructedWithoutConditionItIsLabelledButWritesNoStatement) {
    testSupport::GroupParts parts;
    parts.options = {testSupport::makeOption("x")};
    auto const group = testSupport::makeGroup("G", parts);
    // Construction accepts a null condition and setFeatures copes with it; the refusal comes only
    // when the statement is written.
    Exclude exclude("x", {"a"}, nullptr);
    exclude.setFeatures(group.get());

    // Without a condition the label simply ends after the domain values, with no "if" part.
    EXPECT_EQ(exclude.label, "Exclude:x\\na");
    EXPECT_EQ(expandAll(exclude.dependencyRules(cpp)),
              std::vector<std::string>{constraintHeader("ExcludeConstraint")});
    EXPECT_THAT(
        [&] { statementOf(exclude); },
        ThrowsMessage<IncompleteElementError>(
            StrEq("Constraint 'ExcludeConstraint' of option 'x' in group 'G' has no condition.")));
}

TEST(Exclude, PlugsItsConditionIntoItsGroup) {
    testSupport::GroupParts parts;
    parts.options = {testSupport::makeOption("x")};
    auto const group = testSupport::makeGroup("G", parts);
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    // This constructor takes no domain, so the statement has the short form without a brace line.
    Exclude exclude("x", probe);
    EXPECT_EQ(exclude.group, nullptr);
    exclude.setFeatures(group.get());

    EXPECT_EQ(exclude.group, group.get());
    // One entry shows that plugging the constraint passes its group on to the condition exactly
    // once.
    EXPECT_EQ(probe->pluggedInto, std::vector<Group const*>{group.get()});
    EXPECT_EQ(exclude.option, group->options.at(0));
    EXPECT_EQ(statementOf(exclude), "add_constraint\n"
                                    "        (new ExcludeConstraint\n"
                                    "         (&x_,\n"
                                    "          probe))");
}

} // namespace
} // namespace veltran::options_codegen
