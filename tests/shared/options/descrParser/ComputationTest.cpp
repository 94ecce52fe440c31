/*
 * Checks how a Computation turns one condition and a list of actions into generated C++ text, a
 * graph label, a header list and graph dependencies. The tests that need resolved options build a
 * small group first, plug the computation into it with setFeatures, and only then ask for output,
 * because option names are looked up during plugging. Statements are compared character for
 * character, so line breaks and indentation are part of what is fixed here. Missing parts are
 * refused in the constructor, while an option that cannot be found is refused only when the
 * statement is generated.
 */
#include "descrParser/Computation.hpp"

#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Function.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Insert.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Remove.hpp"
#include "descrParser/Set.hpp"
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
using Actions = std::vector<std::shared_ptr<Action>>;

// Passed to Set to pick the constructor taking a function list. With it, the second argument "b"
// ends up as a dependency on option b, whereas Set("a", "1") writes its second argument as a
// string literal.
std::vector<std::shared_ptr<Function>> const noFunctions;

// Plugs the group's own options before returning, so the result is ready for setFeatures. Callers
// must hold the returned pointer for as long as a computation plugged into it is in use, since the
// computation is given only the raw pointer.
std::shared_ptr<Group> groupOf(std::string const& name, std::vector<std::string> const& options) {
    GroupParts parts;
    for (auto const& option : options) {
        parts.options.push_back(makeOption(option));
    }
    auto group = makeGroup(name, parts);
    group->plugFeatures<Feature>();
    return group;
}

TEST(Computation, StatementAppliesTheConditionThenEachActionWithThePrefixAndThePhase) {
    auto const group = groupOf("ComputeStatement", {"a", "b"});
    // The condition and the actions come from lambdas so that the cases get fresh objects; no case
    // then starts with parts that an earlier one has already plugged into a group.
    auto const condition = [] { return std::make_shared<IsSet>("a", true); };
    auto const both = [] {
        return std::make_shared<And>(std::vector<std::shared_ptr<Predicate>>{
            std::make_shared<IsSet>("a", true), std::make_shared<IsSet>("b", false)});
    };
    auto const actions = [] {
        return Actions{std::make_shared<Set>("a", "1"), std::make_shared<Remove>("b")};
    };
    // The loop below unpacks these members by position, so reordering them means reordering the
    // structured binding and the initialisers too.
    struct Case {
        std::shared_ptr<Computation> computation;
        boost::optional<std::string> phase;
        std::string prefix;
        std::string statement;
    };
    // The prefix lands in two places: with "d." the call becomes d.add_transformation and option a
    // becomes d.a_. An And condition brings its own outer parentheses, and its second operand
    // starts on a new line at the same indentation as the actions.
    std::vector<Case> const cases{
        {std::make_shared<Computation>(condition(), Actions{}), boost::none, "",
         "add_transformation\n"
         "        (computation\n"
         "         (predicate::isSet (a_, true)))"},
        {std::make_shared<Computation>(condition(), actions()), boost::none, "d.",
         "d.add_transformation\n"
         "        (computation\n"
         "         (predicate::isSet (d.a_, true))\n"
         "         (set (d.a_, std::string(\"1\")))\n"
         "         (remove (d.b_)))"},
        // The phase applies to the expression itself, with no parenthesis
        // more; an empty phase is a phase.
        {std::make_shared<Computation>(both(), actions()), std::string("early"), "",
         "add_transformation\n"
         "        (computation\n"
         "         ((predicate::isSet (a_, true)) &\n"
         "         (predicate::isSet (b_, false)))\n"
         "         (set (a_, std::string(\"1\")))\n"
         "         (remove (b_))->forcePhase (Transformation::early))"},
        {std::make_shared<Computation>(condition(), Actions{}), std::string(""), "d.",
         "d.add_transformation\n"
         "        (computation\n"
         "         (predicate::isSet (d.a_, true))->forcePhase (Transformation::))"},
    };
    for (auto const& [computation, phase, prefix, statement] : cases) {
        SCOPED_TRACE(statement);
        setPhase(computation, phase);
        // Must come before generateAdd, which needs the options already resolved to write names
        // such as a_.
        computation->setFeatures(group.get());
        std::ostringstream out;
        // Comparing addresses shows that the very stream passed in is returned, so calls can be
        // chained.
        EXPECT_EQ(&computation->generateAdd(out, prefix), &out);
        EXPECT_EQ(out.str(), statement);
    }
}

// The label is fixed by the constructor, with no group involved. An action adds a blank and its
// own text, which is why the label starts with a blank. The separator before "if" is a backslash
// followed by the letter n, two characters rather than a line break, and it stays even when there
// are no actions.
TEST(Computation, LabelShowsEachActionAfterABlankThenTheCondition) {
    Computation const computation(std::make_shared<ProbePredicate>("D"),
                                  Actions{std::make_shared<Set>("a", "x"),
                                          std::make_shared<Insert>("b", "y"),
                                          std::make_shared<Remove>("c")});
    EXPECT_EQ(computation.label, " set:x insert:y remove:transform:-c\\nif D");
    EXPECT_EQ(computation.graphLabel(), computation.label);
    EXPECT_TRUE(computation.graphStyle().empty());
    EXPECT_EQ(Computation(std::make_shared<ProbePredicate>("D"), {}).label, "\\nif D");
}

// Order matters in this list: the computation's own header, then the condition's header with its
// extra one, then those of the actions in action order, with functions.hpp ahead of Set.hpp. For
// Sml the list is empty, although condition and actions are the same.
TEST(Computation, CppHeadersAreItsOwnTheConditionsThenTheActionsIncludes) {
    auto const predicate = std::make_shared<ProbePredicate>("p", "Not");
    predicate->extraHeaders = {CppHeader("<extra>")};
    Computation const computation(
        predicate, Actions{std::make_shared<Set>("a", "1"), std::make_shared<Remove>("b")});

    EXPECT_EQ(
        testSupport::expandAll(computation.dependencyRules(GenerationConfig{generation::Cpp})),
        (std::vector<std::string>{"\"veltran/shared/options/core/Computation.hpp\"",
                                  testSupport::predicateHeader("Not"), "<extra>",
                                  "\"veltran/shared/options/constraint/functions.hpp\"",
                                  "\"veltran/shared/options/constraint/Set.hpp\"",
                                  "\"veltran/shared/options/constraint/Remove.hpp\""}));
    EXPECT_TRUE(computation.dependencyRules(GenerationConfig{generation::Sml}).empty());
}

TEST(Computation, PlugsTheConditionAndEveryActionAndDependsOnWhatTheActionsTouch) {
    auto const group = groupOf("ComputeGraph", {"a", "b", "c"});
    auto const predicate = std::make_shared<ProbePredicate>();
    predicate->dependency = group->options[2];
    // Option c is both the probe's dependency and the target of Remove, yet the expected list
    // below holds it once, after the a and b that come from Set.
    Computation computation(predicate, Actions{std::make_shared<Set>("a", "b", noFunctions),
                                               std::make_shared<Remove>("c")});

    computation.setFeatures(group.get());

    EXPECT_EQ(computation.group, group.get());
    // A one-element list also proves that the condition is plugged exactly once.
    EXPECT_EQ(predicate->pluggedInto, (std::vector<Group const*>{group.get()}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    computation.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{
                                group->options[0], group->options[1], group->options[2]}));
}

TEST(Computation, IsRefusedWithoutAConditionOrWithAMissingAction) {
    expectError<IncompleteElementError>([] { Computation(nullptr, {}); },
                                        "A computation needs a condition.");
    expectError<IncompleteElementError>(
        [] {
            // Positions in the message count from 1: the null pointer sits at index 1 and is
            // reported as action 2.
            Computation(std::make_shared<ProbePredicate>(),
                        Actions{std::make_shared<Remove>("a"), nullptr});
        },
        "Action 2 of a computation is missing.");
    auto failing = std::make_shared<ProbePredicate>();
    // The constructor needs the condition's display text for the label, so a failure to display
    // leaves the constructor as an exception and no computation is created.
    failing->failDisplay = true;
    EXPECT_THROW(Computation(failing, {}), boost::bad_lexical_cast);
}

// Option a resolves and z does not, so the failure lies in the second action. The stream must
// still be empty afterwards, which means that the condition and the first action may not be
// written before the last action is known to be resolved.
TEST(Computation, AnUnresolvedActionStopsTheStatementAndWritesNothing) {
    auto const group = groupOf("ComputeUnresolved", {"a"});
    Computation computation(std::make_shared<ProbePredicate>(),
                            Actions{std::make_shared<Remove>("a"), std::make_shared<Remove>("z")});
    // Plugging does not throw on the unknown option; the capture is in place before setFeatures so
    // that a report on stderr stays out of the test output.
    testSupport::StderrCapture capture;
    computation.setFeatures(group.get());

    std::ostringstream out;
    expectError<UnresolvedReferenceError>(
        [&] { computation.generateAdd(out, ""); },
        "Option 'z' was not found from group 'ComputeUnresolved'.");
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace veltran::options_codegen
