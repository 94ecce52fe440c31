#include "descrParser/Requires.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/RequiredBy.hpp"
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

TEST(Requires, GroupLevelElementNamesItsOption) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/>
        <requires name="x"><isSet name="y"/></requires>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& requires = dynamic_cast<Requires const&>(*group.constraints.at(0));

    EXPECT_EQ(requires.optionName, "x");
    EXPECT_EQ(requires.option, group.options.at(0));
    EXPECT_EQ(requires.group, &group);
    EXPECT_EQ(requires.label, "Requires:x\\nif IsSet:observe:-y(1)");
    EXPECT_EQ(requires.graphLabel(), requires.label);
    EXPECT_TRUE(requires.graphStyle().empty());
    EXPECT_EQ(requires.className(), "RequiresConstraint");
    EXPECT_EQ(statementOf(requires), "add_constraint\n"
                                     "        (new RequiresConstraint\n"
                                     "         (&x_,\n"
                                     "          predicate::isSet (y_, true)))");
    EXPECT_EQ(expandAll(requires.dependencyRules(cpp)),
              (std::vector<std::string>{constraintHeader("RequiresConstraint"),
                                        predicateHeader("IsSet")}));
    EXPECT_TRUE(requires.dependencyRules(sml).empty());
    EXPECT_EQ(graphDependenciesOf(requires),
              (Dependencies{group.options.at(1), group.options.at(0)}));
    EXPECT_EQ(capture.text(), "");
}

// Both option-level elements are about the whole name of the enclosing
// option, and differ only in their texts.
TEST(Requires, OptionLevelElementsAreAboutTheWholeNameOfTheirOption) {
    struct Case {
        std::string tag;
        std::string className;
        std::string labelPrefix;
    };
    std::vector<Case> const cases{
        {"requires", "RequiresConstraint", "Requires:"},
        {"requiredBy", "RequiredByConstraint", "RequiredBy:"},
    };
    for (auto const& [tag, className, labelPrefix] : cases) {
        SCOPED_TRACE(tag);
        testSupport::StderrCapture capture;
        auto const description = buildDescription(
            R"(<options><group name="G" exportPrefix="g"><option name="a,b" type="string"><)" +
            tag + R"(><hasValueIn name="c" domain="1,2"/></)" + tag +
            R"(></option><option name="c" type="string"/></group></options>)");
        auto const& group = *description->groups.at(0);
        auto const& constraint =
            dynamic_cast<ConstraintWithPredicate const&>(*group.constraints.at(0));
        auto const& observer = dynamic_cast<OptionObserver const&>(constraint);

        EXPECT_EQ(observer.optionName, "a,b");
        EXPECT_EQ(observer.option, group.options.at(0));
        EXPECT_EQ(constraint.className(), className);
        EXPECT_EQ(constraint.label, labelPrefix + "a,b\\nif HasValueIn:observe:-c 1,2");
        EXPECT_EQ(statementOf(constraint), "add_constraint\n"
                                           "        (new " +
                                               className +
                                               "\n"
                                               "         (&a_,\n"
                                               "          predicate::hasValueIn (c_, {\"1\", "
                                               "\"2\"})))");
        EXPECT_EQ(
            expandAll(constraint.dependencyRules(cpp)),
            (std::vector<std::string>{constraintHeader(className), predicateHeader("HasValueIn")}));
        EXPECT_TRUE(constraint.dependencyRules(sml).empty());
        EXPECT_EQ(graphDependenciesOf(constraint),
                  (Dependencies{group.options.at(1), group.options.at(0)}));
        EXPECT_EQ(capture.text(), "");
    }
}

TEST(Requires, WhenIsTheConditionAndNestedPredicatesAreDropped) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"><requiredBy when="p"><isSet name="y"/><isSet name="nowhere"/></requiredBy></option>
        <option name="y"/>
        <predicate id="p"><isSet name="y" value="false"/></predicate>
        <requires name="y" when="p"><isSet name="x"/></requires>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& requiredBy = *group.constraints.at(0);
    auto const& requires = *group.constraints.at(1);

    EXPECT_EQ(requiredBy.label, "RequiredBy:x\\nif PredicateReference:p");
    EXPECT_EQ(statementOf(requiredBy), "add_constraint\n"
                                       "        (new RequiredByConstraint\n"
                                       "         (&x_,\n"
                                       "          p_P))");
    EXPECT_EQ(expandAll(requiredBy.dependencyRules(cpp)),
              std::vector<std::string>{constraintHeader("RequiredByConstraint")});
    EXPECT_EQ(graphDependenciesOf(requiredBy),
              (Dependencies{group.predicates.at(0), group.options.at(0)}));
    EXPECT_EQ(requires.label, "Requires:y\\nif PredicateReference:p");
    EXPECT_EQ(graphDependenciesOf(requires),
              (Dependencies{group.predicates.at(0), group.options.at(1)}));
    // The dropped predicates are never plugged, so their unknown option is
    // not reported.
    EXPECT_EQ(capture.text(), "");
}

TEST(Requires, CompositeConditionsSpanTheirLinesInTheStatement) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="x"/><option name="y"/><option name="z" type="string"/>
        <requires name="x">
          <or><isSet name="y"/><not><hasValue name="z" value="off"/></not></or>
        </requires>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& requires = *group.constraints.at(0);

    EXPECT_EQ(requires.label, "Requires:x\\nif IsSet:observe:-y(1) | ! HasValue:observe:-z off");
    EXPECT_EQ(statementOf(requires), "add_constraint\n"
                                     "        (new RequiresConstraint\n"
                                     "         (&x_,\n"
                                     "          (predicate::isSet (y_, true)) |\n"
                                     "         (!(predicate::hasValue (z_, \"off\")))))");
    EXPECT_EQ(
        expandAll(requires.dependencyRules(cpp)),
        (std::vector<std::string>{constraintHeader("RequiresConstraint"), predicateHeader("Or"),
                                  predicateHeader("IsSet"), predicateHeader("Not"),
                                  predicateHeader("HasValue"), predicateHeader("Or")}));
    EXPECT_EQ(graphDependenciesOf(requires),
              (Dependencies{group.options.at(1), group.options.at(2), group.options.at(0)}));
    EXPECT_EQ(capture.text(), "");
}

TEST(Requires, OptionOfAVisibleGroupIsReachedThroughItsGroup) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options>
      <group name="Base-Opts" exportPrefix="b"><option name="trace-file" type="File"/></group>
      <group name="Mid" exportPrefix="m"><dependency name="Base-Opts"/></group>
      <group name="Top" exportPrefix="t">
        <dependency name="Mid"/>
        <option name="trace"><requiredBy><isSet name="trace-file"/></requiredBy></option>
        <requires name="trace-file"><isSet name="trace"/></requires>
      </group></options>)");
    auto const& top = *description->groups.at(2);

    EXPECT_EQ(statementOf(*top.constraints.at(0)), "add_constraint\n"
                                                   "        (new RequiredByConstraint\n"
                                                   "         (&trace_,\n"
                                                   "          predicate::isSet "
                                                   "(Base_Opts_D.get_trace_file(), true)))");
    EXPECT_EQ(statementOf(*top.constraints.at(1)), "add_constraint\n"
                                                   "        (new RequiresConstraint\n"
                                                   "         (&Base_Opts_D.get_trace_file(),\n"
                                                   "          predicate::isSet (trace_, true)))");
    EXPECT_EQ(capture.text(), "");
}

TEST(Requires, UnknownOptionIsReportedWhenPluggedAndStopsTheStatement) {
    testSupport::StderrCapture capture;
    auto const description = buildDescription(R"(<options><group name="G" exportPrefix="g">
        <option name="y"/>
        <requires name="nowhere"><isSet name="y"/></requires>
    </group></options>)");
    auto const& group = *description->groups.at(0);
    auto const& requires = *group.constraints.at(0);

    EXPECT_EQ(capture.take(), "Feature 'nowhere' not found from 'G' (recurse = 1).\n");
    EXPECT_EQ(requires.label, "Requires:nowhere\\nif IsSet:observe:-y(1)");
    EXPECT_EQ(graphDependenciesOf(requires), (Dependencies{group.options.at(0), nullptr}));
    EXPECT_THAT([&] { statementOf(requires); },
                ThrowsMessage<UnresolvedReferenceError>(
                    StrEq("Option 'nowhere' was not found from group 'G'.")));
}

TEST(Requires, ElementsWithoutConditionAreRefusedWhenBuilt) {
    struct Case {
        std::string features;
        std::string message;
    };
    std::vector<Case> const cases{
        {R"(<requires name="x"/>)", "Element 'requires' for option 'x' has no condition: it "
                                    "needs a 'when' attribute or a predicate child"},
        {R"(<option name="a,b"><requires/></option>)",
         "Element 'requires' for option 'a,b' has no condition: it needs a 'when' attribute or "
         "a predicate child"},
        {R"(<option name="a,b"><requiredBy/></option>)",
         "Element 'requiredBy' for option 'a,b' has no condition: it needs a 'when' attribute or "
         "a predicate child"},
    };
    for (auto const& [features, message] : cases) {
        SCOPED_TRACE(features);
        auto const schema = testSupport::readDescription(
            R"(<options><group name="G" exportPrefix="g"><option name="x"/>)" + features +
            "</group></options>");
        EXPECT_THAT([&] { factory::build<io::OptionsDescription>(*schema); },
                    ThrowsMessage<IncompleteElementError>(StrEq("Group 'G': " + message)));
        EXPECT_THROW(Group::getInstance("G"), std::out_of_range);
    }
}

TEST(Requires, ConstructedWithoutConditionTheyAreLabelledButWriteNoStatement) {
    testSupport::GroupParts parts;
    parts.options = {testSupport::makeOption("x")};
    auto const group = testSupport::makeGroup("G", parts);
    Requires requires("x", nullptr);
    RequiredBy requiredBy("x", nullptr);
    requires.setFeatures(group.get());
    requiredBy.setFeatures(group.get());

    EXPECT_EQ(requires.label, "Requires:x");
    EXPECT_EQ(requiredBy.label, "RequiredBy:x");
    EXPECT_EQ(graphDependenciesOf(requires), Dependencies{group->options.at(0)});
    EXPECT_THAT(
        [&] { statementOf(requires); },
        ThrowsMessage<IncompleteElementError>(
            StrEq("Constraint 'RequiresConstraint' of option 'x' in group 'G' has no condition.")));
    EXPECT_THAT(
        [&] { statementOf(requiredBy); },
        ThrowsMessage<IncompleteElementError>(StrEq(
            "Constraint 'RequiredByConstraint' of option 'x' in group 'G' has no condition.")));
}

TEST(Requires, PlugsItsConditionIntoItsGroup) {
    testSupport::GroupParts parts;
    parts.options = {testSupport::makeOption("x")};
    auto const group = testSupport::makeGroup("G", parts);
    auto const probe = std::make_shared<testSupport::ProbePredicate>("shown", "Probe");
    probe->extraHeaders = {CppHeader("<extra>")};
    RequiredBy requiredBy("x", probe);
    EXPECT_EQ(requiredBy.group, nullptr);
    requiredBy.setFeatures(group.get());

    EXPECT_EQ(requiredBy.label, "RequiredBy:x\\nif shown");
    EXPECT_EQ(requiredBy.group, group.get());
    EXPECT_EQ(probe->pluggedInto, std::vector<Group const*>{group.get()});
    EXPECT_EQ(statementOf(requiredBy), "add_constraint\n"
                                       "        (new RequiredByConstraint\n"
                                       "         (&x_,\n"
                                       "          probe))");
    EXPECT_EQ(expandAll(requiredBy.dependencyRules(cpp)),
              (std::vector<std::string>{constraintHeader("RequiredByConstraint"),
                                        predicateHeader("Probe"), "<extra>"}));
    EXPECT_TRUE(requiredBy.dependencyRules(sml).empty());
}

} // namespace
} // namespace veltran::options_codegen
