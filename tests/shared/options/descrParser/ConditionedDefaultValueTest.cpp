/*
 * Checks the statement, label, headers and plugging of a ConditionedDefaultValue, which gives an
 * option a value when a condition holds. Construction takes the option by name, setFeatures looks
 * that name up in the group, and generateAdd writes the statement from the result. The constructor
 * accepts a null condition and an unknown option, so both come to light only when the statement is
 * generated. The tests also pin down what happens in between: the report on stderr, the null
 * entries among the graph dependencies and the untouched output stream.
 */
#include "descrParser/ConditionedDefaultValue.hpp"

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

// Shared by the header expectations for both languages. The quotes are part of the text, because
// an expanded header carries its own delimiters.
std::string const runtimeInclude =
    "\"veltran/shared/options/constraint/ConditionedDefaultValue.hpp\"";

TEST(ConditionedDefaultValue, StatementWithAndWithoutPrefixAndPhase) {
    GroupParts parts;
    // The generated member name uses the part before the comma, turns the dash into an underscore
    // and adds a final underscore: "out-file,o" becomes out_file_.
    parts.options = {makeOption("out-file,o"), makeOption("in")};
    auto const group = makeGroup("DefaultStatement", parts);
    group->plugFeatures<Feature>();
    struct Case {
        std::string value;
        bool forceBeforeStop;
        bool displayMessage;
        boost::optional<std::string> phase;
        std::string prefix;
        std::string statement;
    };
    // With a phase, the whole new-expression gets an extra pair of parentheses, because C++ does
    // not allow -> directly after new T (...). A Computation statement has no such pair. An empty
    // phase still adds forcePhase, while boost::none leaves both the call and the parentheses out.
    // The two flags are written last, forceBeforeStop before displayMessage.
    std::vector<Case> const cases{
        // The value goes in unchanged, quotes and backslashes included.
        {"a\"b\\", false, false, boost::none, "",
         "add_transformation\n"
         "        (new ConditionedDefaultValue\n"
         "         (&out_file_,\n"
         "          predicate::isSet (in_, true),\n"
         "          \"a\"b\\\", false, false))"},
        {"v", true, false, boost::none, "d.",
         "d.add_transformation\n"
         "        (new ConditionedDefaultValue\n"
         "         (&d.out_file_,\n"
         "          predicate::isSet (d.in_, true),\n"
         "          \"v\", true, false))"},
        {"", false, true, std::string("late"), "d.",
         "d.add_transformation\n"
         "        ((new ConditionedDefaultValue\n"
         "         (&d.out_file_,\n"
         "          predicate::isSet (d.in_, true),\n"
         "          \"\", false, true))->forcePhase (Transformation::late))"},
        {"v", true, true, std::string(""), "",
         "add_transformation\n"
         "        ((new ConditionedDefaultValue\n"
         "         (&out_file_,\n"
         "          predicate::isSet (in_, true),\n"
         "          \"v\", true, true))->forcePhase (Transformation::))"},
    };
    for (auto const& [value, forceBeforeStop, displayMessage, phase, prefix, statement] : cases) {
        SCOPED_TRACE(statement);
        // A new object for each case, so the phase and the resolved option of one case cannot
        // carry over into the next.
        auto const transformation = std::make_shared<ConditionedDefaultValue>(
            "out-file,o", std::make_shared<IsSet>("in", true), value, forceBeforeStop,
            displayMessage);
        setPhase(transformation, phase);
        // Resolves both the target option and the one named by IsSet; the statement needs the two
        // of them.
        transformation->setFeatures(group.get());
        std::ostringstream out;
        EXPECT_EQ(&transformation->generateAdd(out, prefix), &out);
        EXPECT_EQ(out.str(), statement);
    }
}

// Here the label shows the option name exactly as given, dash included, since no group is needed
// to build it. A null condition drops the whole "if" part together with its separator, so "-a =
// x\\nif D" shrinks to "-a = x".
TEST(ConditionedDefaultValue, LabelShowsTheOptionTheValueAndTheCondition) {
    ConditionedDefaultValue const conditioned("-a", std::make_shared<ProbePredicate>("D"), "x",
                                              false, false);
    EXPECT_EQ(conditioned.label, "-a = x\\nif D");
    EXPECT_EQ(conditioned.graphLabel(), conditioned.label);
    EXPECT_TRUE(conditioned.graphStyle().empty());
    EXPECT_EQ(ConditionedDefaultValue("-a", nullptr, "x", false, false).label, "-a = x");

    auto failing = std::make_shared<ProbePredicate>();
    // The label is built during construction, so a condition that cannot be displayed makes the
    // constructor throw.
    failing->failDisplay = true;
    EXPECT_THROW(ConditionedDefaultValue("-a", failing, "x", false, false),
                 boost::bad_lexical_cast);
}

// The condition's headers precede the runtime include. Under Sml the condition contributes
// nothing, but the runtime include remains, unlike a Computation, whose list is then empty.
TEST(ConditionedDefaultValue, RuntimeIncludeComesLastAndForEveryLanguage) {
    auto const predicate = std::make_shared<ProbePredicate>("p", "Not");
    ConditionedDefaultValue const conditioned("-a", predicate, "x", false, false);
    EXPECT_EQ(
        testSupport::expandAll(conditioned.dependencyRules(GenerationConfig{generation::Cpp})),
        (std::vector<std::string>{testSupport::predicateHeader("Not"), runtimeInclude}));
    EXPECT_EQ(
        testSupport::expandAll(conditioned.dependencyRules(GenerationConfig{generation::Sml})),
        std::vector<std::string>{runtimeInclude});
}

TEST(ConditionedDefaultValue, PlugsTheConditionAndTheOptionOfItsOwnGroup) {
    auto const option = makeOption("mine");
    GroupParts otherParts;
    otherParts.options = {makeOption("theirs")};
    auto const other = makeGroup("DefaultPlugOther", otherParts);
    GroupParts parts;
    parts.options = {option};
    auto const group = makeGroup("DefaultPlugOwn", parts);
    // The other group is visible from this one and does hold "theirs", yet the lookup must miss
    // it: the target has to be an option of the group itself, which the "recurse = 0" in the
    // report reflects.
    group->visibleGroups = {other.get()};
    auto const condition = std::make_shared<ProbePredicate>();
    auto const observed = makeOption("observed");
    condition->dependency = observed;
    ConditionedDefaultValue mine("mine", condition, "x", false, false);
    ConditionedDefaultValue theirs("theirs", std::make_shared<ProbePredicate>(), "x", false, false);

    testSupport::StderrCapture capture;
    mine.setFeatures(group.get());
    theirs.setFeatures(group.get());

    // The captured text is compared as a whole, so it also shows that plugging "mine" reported
    // nothing.
    EXPECT_EQ(capture.text(), "Feature 'theirs' not found from 'DefaultPlugOwn' (recurse = 0).\n");
    EXPECT_EQ(mine.group, group.get());
    EXPECT_EQ(condition->pluggedInto, (std::vector<Group const*>{group.get()}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    mine.graphDependencies(dependencies);
    theirs.graphDependencies(dependencies);
    // The condition's dependency comes first, then the target option. The second object adds two
    // null entries, one from a probe without a dependency and one for the option not found, so
    // code that reads this list must cope with null.
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{observed, option, nullptr, nullptr}));
    std::ostringstream out;
    expectError<UnresolvedReferenceError>(
        [&] { theirs.generateAdd(out, ""); },
        "Option 'theirs' was not found from group 'DefaultPlugOwn'.");
    EXPECT_EQ(out.str(), "");
}

TEST(ConditionedDefaultValue, StatementNeedsAConditionAndAPluggedOption) {
    // This object lacks a condition and was never plugged either. The expected error is the one
    // about the condition, so that check has to come before the one on the option.
    ConditionedDefaultValue const unconditioned("-a", nullptr, "x", false, false);
    ConditionedDefaultValue const unplugged("-a", std::make_shared<ProbePredicate>(), "x", false,
                                            false);
    std::ostringstream out;
    expectError<IncompleteElementError>(
        [&] { unconditioned.generateAdd(out, ""); },
        "The conditioned default value of option '-a' has no condition.");
    // Never having been plugged gives a different message from having been plugged without finding
    // the option, which helps to tell a missing setFeatures call from a wrong name.
    expectError<UnresolvedReferenceError>(
        [&] { unplugged.generateAdd(out, ""); },
        "Option '-a' is not resolved: it was never plugged into a group.");
    // One stream serves both failing calls, so this covers them together: neither may write
    // anything before it throws.
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace veltran::options_codegen
