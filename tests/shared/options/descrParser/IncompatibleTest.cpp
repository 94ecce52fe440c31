/*
 * Checks the constraint that makes one option incompatible with a list of others, optionally under
 * a condition. Most tests parse a small XML description with buildDescription, which also plugs
 * the features, so lookup messages appear on stderr before any statement is asked for. The tests
 * then compare the label, the C++ statement, the required headers and the graph dependencies of
 * the parsed constraint. The last two tests build the object by hand, to watch setFeatures pass
 * the group on and to see a null list entry refused.
 */
#include "descrParser/Incompatible.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"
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

// The cast to a reference throws std::bad_cast if the constraint is of another type, so no null
// check is needed. The result refers into the description, which must outlive it.
Incompatible const& incompatibleOf(std::shared_ptr<Constraint> const& constraint) {
    return dynamic_cast<Incompatible const&>(*constraint);
}

TEST(Incompatible, ListedOptionsFollowTheOwnOneEachOnALineOfItsOwn) {
    // Capturing starts before the description is built because failed lookups are reported while
    // it is being plugged. An empty capture at the end shows that the names were found.
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="q"/><option name="r" type="string"/><option name="s"/>
        <incompatible name="x">
          <option name="q"/>
          <isSet name="s"/>
          <option domain="a,b" name="r"/>
        </incompatible>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& incompatible = incompatibleOf(group.constraints.at(0));

    ASSERT_EQ(incompatible.options.size(), 2u);
    EXPECT_EQ(incompatible.options.at(0)->optionName, "q");
    // Without a domain attribute the list is empty, which drops the braces from the statement:
    // (&q_) beside (&r_, {"a", "b"}).
    EXPECT_TRUE(incompatible.options.at(0)->domain.empty());
    EXPECT_EQ(incompatible.options.at(1)->domain, (std::vector<std::string>{"a", "b"}));
    // The separators are a literal backslash followed by n, not line breaks. The parts are the own
    // option, the listed names joined by a comma, and the condition, which moves to the end
    // although its element stood between the two options.
    EXPECT_EQ(incompatible.label, "Incompatible:x\\nq, r\\nif IsSet:observe:-s(1)");
    EXPECT_EQ(incompatible.graphLabel(), incompatible.label);
    EXPECT_TRUE(incompatible.graphStyle().empty());
    EXPECT_EQ(incompatible.className(), "Incompatible");
    // In the statement the condition shares the first parentheses with the own option, and the
    // listed options follow in their written order.
    EXPECT_EQ(statementOf(incompatible),
              "add_constraint\n"
              "        (incompatible (&x_, predicate::isSet (s_, true))\n"
              "         (&q_)\n"
              "         (&r_, {\"a\", \"b\"}))");
    EXPECT_EQ(
        expandAll(incompatible.dependencyRules(cpp)),
        (std::vector<std::string>{constraintHeader("Incompatible"), predicateHeader("IsSet")}));
    // For Sml even the constraint's own header is left out.
    EXPECT_TRUE(incompatible.dependencyRules(sml).empty());
    // Only options: the condition adds nothing.
    EXPECT_EQ(graphDependenciesOf(incompatible),
              (Dependencies{group.options.at(0), group.options.at(1), group.options.at(2)}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Incompatible, WithoutListedOptionsOrConditionTheStatementHasTwoLines) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/>
        <incompatible name="x"/>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& incompatible = incompatibleOf(group.constraints.at(0));

    EXPECT_EQ(incompatible.predicate, nullptr);
    // The separator after the own option stays even when nothing is listed, while the condition
    // part vanishes completely.
    EXPECT_EQ(incompatible.label, "Incompatible:x\\n");
    EXPECT_EQ(statementOf(incompatible), "add_constraint\n"
                                         "        (incompatible (&x_))");
    EXPECT_EQ(expandAll(incompatible.dependencyRules(cpp)),
              std::vector<std::string>{constraintHeader("Incompatible")});
    EXPECT_EQ(graphDependenciesOf(incompatible), Dependencies{group.options.at(0)});
    EXPECT_EQ(capture.text(), "");
}

TEST(Incompatible, DomainValuesKeepEmptyOnesAndTheLabelShowsNamesAsWritten) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y,Y" type="string"/><option name="z" type="string"/>
        <incompatible name="x">
          <option name="y,Y" domain="a,,b"/>
          <option name="z" domain=",c d,"/>
          <option name="z" domain=""/>
        </incompatible>
    </group></options>)");
    auto const& incompatible = incompatibleOf(description->groups.at(0)->constraints.at(0));

    // Splitting at commas keeps empty pieces, so "a,,b" gives three values and ",c d," gives an
    // empty value at each end. Blanks inside a value are kept.
    EXPECT_EQ(incompatible.options.at(0)->domain, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(incompatible.options.at(1)->domain, (std::vector<std::string>{"", "c d", ""}));
    // An empty attribute is one empty value and not an empty list, so it still writes {""}.
    // Leaving the attribute out is what gives no domain.
    EXPECT_EQ(incompatible.options.at(2)->domain, std::vector<std::string>{""});
    // The label shows "y,Y" in full, while the path below uses just the part before the comma, y_.
    // The repeated z is kept twice in both, each time with its own domain.
    EXPECT_EQ(incompatible.label, "Incompatible:x\\ny,Y, z, z");
    EXPECT_EQ(statementOf(incompatible), "add_constraint\n"
                                         "        (incompatible (&x_)\n"
                                         "         (&y_, {\"a\", \"\", \"b\"})\n"
                                         "         (&z_, {\"\", \"c d\", \"\"})\n"
                                         "         (&z_, {\"\"}))");
    EXPECT_EQ(capture.text(), "");
}

TEST(Incompatible, WhenIsTheConditionBeforeNestedPredicates) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/>
        <predicate id="p"><isSet name="y"/></predicate>
        <incompatible name="x" when="p"><isSet name="x"/><option name="y"/></incompatible>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& incompatible = incompatibleOf(group.constraints.at(0));

    // Only the predicate named by when is used. The nested isSet on x leaves no trace in the
    // label, the statement or the headers.
    EXPECT_EQ(incompatible.label, "Incompatible:x\\ny\\nif PredicateReference:p");
    // The referenced predicate is written as the name p_P, not expanded into its isSet expression.
    EXPECT_EQ(statementOf(incompatible), "add_constraint\n"
                                         "        (incompatible (&x_, p_P)\n"
                                         "         (&y_))");
    // Since p is merely named, the IsSet header it is built from is not asked for here.
    EXPECT_EQ(expandAll(incompatible.dependencyRules(cpp)),
              std::vector<std::string>{constraintHeader("Incompatible")});
    EXPECT_EQ(graphDependenciesOf(incompatible),
              (Dependencies{group.options.at(0), group.options.at(1)}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Incompatible, OptionsOfVisibleGroupsAreReachedThroughTheirGroups) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options>
      <group name="Common" exportPrefix="c">
        <option name="fast"/><option name="mode" type="string"/>
      </group>
      <group name="User" exportPrefix="u">
        <dependency name="Common"/>
        <option name="slow"/>
        <incompatible name="fast">
          <or><isSet name="slow"/><isSet name="fast"/></or>
          <option name="slow"/>
          <option name="mode" domain="quick"/>
        </incompatible>
      </group></options>)");
    auto const& common = *description->groups.at(0);
    auto const& user = *description->groups.at(1);
    auto const& incompatible = incompatibleOf(user.constraints.at(0));

    // The path depends on the group that asks: slow belongs to User and is written slow_, while
    // fast from Common goes through Common_D.get_fast(). This holds inside the condition as well
    // as for the own and listed options.
    EXPECT_EQ(statementOf(incompatible),
              "add_constraint\n"
              "        (incompatible (&Common_D.get_fast(), (predicate::isSet (slow_, true)) |\n"
              "         (predicate::isSet (Common_D.get_fast(), true)))\n"
              "         (&slow_)\n"
              "         (&Common_D.get_mode(), {\"quick\"}))");
    // The Or header appears before and after those of its two operands, and IsSet once per
    // operand. Repeats are not removed at this level, so callers must expect them.
    EXPECT_EQ(expandAll(incompatible.dependencyRules(cpp)),
              (std::vector<std::string>{constraintHeader("Incompatible"), predicateHeader("Or"),
                                        predicateHeader("IsSet"), predicateHeader("IsSet"),
                                        predicateHeader("Or")}));
    // The order is own option first, then the listed ones, even though they alternate between the
    // two groups.
    EXPECT_EQ(graphDependenciesOf(incompatible),
              (Dependencies{common.options.at(0), user.options.at(0), common.options.at(1)}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Incompatible, EveryUnknownOptionIsReportedWhenPluggedAndStopsTheStatement) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/>
        <incompatible name="own-missing"><option name="x"/></incompatible>
        <incompatible name="x"><option name="x"/><option name="listed-missing"/></incompatible>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& ownMissing = incompatibleOf(group.constraints.at(0));
    auto const& listedMissing = incompatibleOf(group.constraints.at(1));

    // The messages follow the order of the elements and show recurse = 1, the lookup that also
    // reaches options of visible groups.
    EXPECT_EQ(capture.take(), "Feature 'own-missing' not found from 'G' (recurse = 1).\n"
                              "Feature 'listed-missing' not found from 'G' (recurse = 1).\n");
    // A missing own option leaves null in its place and does not stop the listed ones from being
    // resolved.
    EXPECT_EQ(graphDependenciesOf(ownMissing), (Dependencies{nullptr, group.options.at(0)}));
    // x is both the own and a listed option, and it is reported once for each role.
    EXPECT_EQ(graphDependenciesOf(listedMissing),
              (Dependencies{group.options.at(0), group.options.at(0), nullptr}));
    // Building the description succeeded despite the missing name; the exception comes only when
    // the statement is written.
    EXPECT_THAT([&] { statementOf(ownMissing); },
                ThrowsMessage<UnresolvedReferenceError>(
                    StrEq("Option 'own-missing' was not found from group 'G'.")));
    EXPECT_THAT([&] { statementOf(listedMissing); },
                ThrowsMessage<UnresolvedReferenceError>(
                    StrEq("Option 'listed-missing' was not found from group 'G'.")));
}

TEST(Incompatible, PlugsItsConditionAndEveryListedOptionIntoItsGroup) {
    testSupport::GroupParts parts;
    parts.options = {testSupport::makeOption("x"), testSupport::makeOption("y")};
    auto const group = testSupport::makeGroup("G", parts);
    // The probe records the groups it is plugged into. "shown" is its display text, used in the
    // label, while its C++ text in the statement is "probe".
    auto const probe = std::make_shared<testSupport::ProbePredicate>("shown");
    auto const listed = std::make_shared<OptionForIncompatible>("y", std::vector<std::string>{});
    Incompatible incompatible("x", probe, {listed});
    // Construction only stores names; the group and the option pointers stay null until
    // setFeatures runs.
    EXPECT_EQ(incompatible.group, nullptr);
    EXPECT_EQ(listed->option, nullptr);
    // This single call resolves the own option, resolves each listed one and hands the group to
    // the condition.
    incompatible.setFeatures(group.get());

    EXPECT_EQ(incompatible.label, "Incompatible:x\\ny\\nif shown");
    EXPECT_EQ(incompatible.group, group.get());
    // The one-element list also shows that the condition is plugged exactly once.
    EXPECT_EQ(probe->pluggedInto, std::vector<Group const*>{group.get()});
    EXPECT_EQ(incompatible.option, group->options.at(0));
    EXPECT_EQ(listed->option, group->options.at(1));
    EXPECT_EQ(statementOf(incompatible), "add_constraint\n"
                                         "        (incompatible (&x_, probe)\n"
                                         "         (&y_))");
}

TEST(Incompatible, EmptyEntryAmongTheListedOptionsIsRefused) {
    EXPECT_THAT(
        [] {
            // The constructor itself throws, so no object with a null entry can reach plugging or
            // output. The null condition next to it is allowed and not what is refused; the first
            // list entry is valid, so later entries are checked too.
            Incompatible("x", nullptr,
                         {std::make_shared<OptionForIncompatible>("y", std::vector<std::string>{}),
                          nullptr});
        },
        ThrowsMessage<IncompleteElementError>(
            StrEq("Incompatibility of option 'x' has an empty entry among its listed options.")));
}

} // namespace
} // namespace veltran::options_codegen
