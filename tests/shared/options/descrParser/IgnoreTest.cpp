/*
 * Exercises the transformation that ignores one option under a condition: its label, its generated
 * C++ statement, the headers it asks for and the way it is plugged into a group. The constructor
 * takes the option name, an optional value and a condition, and already builds the label from
 * them. setFeatures then resolves the option and passes the group on to the condition, after which
 * generateAdd can write the statement. Tests that skip setFeatures rely on the label and headers
 * not needing a resolved option, or expect the exception that results.
 */
#include "descrParser/Ignore.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/IsSet.hpp"
#include "support/ExpectError.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::expectError;
using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using testSupport::ProbePredicate;

std::string const runtimeHeader = "\"veltran/shared/options/constraint/Ignore.hpp\"";

TEST(Ignore, StatementWithAndWithoutValuePrefixAndPhase) {
    GroupParts parts;
    parts.options = {makeOption("out-file,o"), makeOption("in")};
    auto const group = makeGroup("IgnoreStatement", parts);
    group->plugFeatures<Feature>();
    // Value and phase are optional so that an absent one differs from an empty one: no value
    // leaves the argument out, while an empty value writes "" after the option. Likewise an empty
    // phase still writes a forcePhase call.
    struct Case {
        boost::optional<std::string> value;
        boost::optional<std::string> phase;
        std::string prefix;
        std::string statement;
    };
    // With a phase, the whole new expression gets an extra pair of parentheses so that
    // ->forcePhase applies to the created object. The statement ends at its closing parenthesis,
    // without semicolon or newline.
    std::vector<Case> const cases{
        {boost::none, boost::none, "",
         "add_transformation\n"
         "        (new Ignore\n"
         "         (&out_file_,\n"
         "          predicate::isSet (in_, true)))"},
        // An empty value is a value; values go in unchanged.
        {std::string(""), boost::none, "d.",
         "d.add_transformation\n"
         "        (new Ignore\n"
         "         (&d.out_file_, \"\",\n"
         "          predicate::isSet (d.in_, true)))"},
        {std::string("a\"b"), std::string("late"), "d.",
         "d.add_transformation\n"
         "        ((new Ignore\n"
         "         (&d.out_file_, \"a\"b\",\n"
         "          predicate::isSet (d.in_, true)))->forcePhase (Transformation::late))"},
        {boost::none, std::string(""), "",
         "add_transformation\n"
         "        ((new Ignore\n"
         "         (&out_file_,\n"
         "          predicate::isSet (in_, true)))->forcePhase (Transformation::))"},
    };
    for (auto const& [value, phase, prefix, statement] : cases) {
        SCOPED_TRACE(statement);
        auto const transformation =
            std::make_shared<Ignore>("out-file,o", value, std::make_shared<IsSet>("in", true));
        setPhase(transformation, phase);
        transformation->setFeatures(group.get());
        std::ostringstream out;
        // Comparing addresses shows that the very stream passed in is returned, so calls can be
        // chained.
        EXPECT_EQ(&transformation->generateAdd(out, prefix), &out);
        EXPECT_EQ(out.str(), statement);
    }
}

TEST(Ignore, LabelJoinsTheConditionToTheOptionAndLeavesTheValueOut) {
    Ignore const ignore("-a", std::string("v"), std::make_shared<ProbePredicate>("D"));
    // The condition's text follows the option name with no separator: "-a" and "D" give "-aD". The
    // value "v" does not appear, so two transformations differing only in value share a label.
    EXPECT_EQ(ignore.label, "Ignore -aD");
    EXPECT_EQ(ignore.graphLabel(), ignore.label);
    EXPECT_TRUE(ignore.graphStyle().empty());
    EXPECT_EQ(Ignore("-a", boost::none, nullptr).label, "Ignore -a");

    auto failing = std::make_shared<ProbePredicate>();
    // The label is made during construction by converting the condition to text, so a condition
    // that fails to print makes the constructor throw instead of a later call.
    failing->failDisplay = true;
    EXPECT_THROW(Ignore("-a", boost::none, failing), boost::bad_lexical_cast);
}

TEST(Ignore, RuntimeHeaderComesLastAndForEveryLanguage) {
    auto const predicate = std::make_shared<ProbePredicate>("p", "Not");
    Ignore const ignore("-a", boost::none, predicate);
    // For C++ the condition's own header precedes the runtime header. For Sml the condition adds
    // nothing here and the runtime header remains.
    EXPECT_EQ(testSupport::expandAll(ignore.dependencyRules(GenerationConfig{generation::Cpp})),
              (std::vector<std::string>{testSupport::predicateHeader("Not"), runtimeHeader}));
    EXPECT_EQ(testSupport::expandAll(ignore.dependencyRules(GenerationConfig{generation::Sml})),
              std::vector<std::string>{runtimeHeader});
}

TEST(Ignore, PlugsTheConditionAndTheOptionOfItsOwnGroup) {
    auto const option = makeOption("mine");
    GroupParts otherParts;
    otherParts.options = {makeOption("theirs")};
    auto const other = makeGroup("IgnorePlugOther", otherParts);
    GroupParts parts;
    parts.options = {option};
    auto const group = makeGroup("IgnorePlugOwn", parts);
    // Visibility alone does not help: 'theirs' is looked up with recurse = 0, so an option of a
    // visible group counts as not found.
    group->visibleGroups = {other.get()};
    auto const condition = std::make_shared<ProbePredicate>();
    auto const observed = makeOption("observed");
    condition->dependency = observed;
    Ignore mine("mine", boost::none, condition);
    Ignore theirs("theirs", boost::none, std::make_shared<ProbePredicate>());

    testSupport::StderrCapture capture;
    mine.setFeatures(group.get());
    theirs.setFeatures(group.get());

    EXPECT_EQ(capture.text(), "Feature 'theirs' not found from 'IgnorePlugOwn' (recurse = 0).\n");
    EXPECT_EQ(mine.group, group.get());
    EXPECT_EQ(condition->pluggedInto, (std::vector<Group const*>{group.get()}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    mine.graphDependencies(dependencies);
    theirs.graphDependencies(dependencies);
    // The condition's dependencies come before the option itself. The first pair is from mine; the
    // second is from theirs, whose probe has no dependency set and whose option was not found, and
    // both gaps stay in the list as null.
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{observed, option, nullptr, nullptr}));
    std::ostringstream out;
    expectError<UnresolvedReferenceError>(
        [&] { theirs.generateAdd(out, ""); },
        "Option 'theirs' was not found from group 'IgnorePlugOwn'.");
    EXPECT_EQ(out.str(), "");
}

TEST(Ignore, StatementNeedsAConditionAndAPluggedOption) {
    Ignore const unconditioned("-a", boost::none, nullptr);
    Ignore const unplugged("-a", boost::none, std::make_shared<ProbePredicate>());
    std::ostringstream out;
    // This one has neither a condition nor a plugged option, yet the message names the condition,
    // so that check comes first.
    expectError<IncompleteElementError>([&] { unconditioned.generateAdd(out, ""); },
                                        "The ignore transformation of option '-a' has no "
                                        "condition.");
    expectError<UnresolvedReferenceError>(
        [&] { unplugged.generateAdd(out, ""); },
        "Option '-a' is not resolved: it was never plugged into a group.");
    // Neither refusal leaves a partial statement in the stream.
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace veltran::options_codegen
