#include "descrParser/PredicateDefinition.hpp"

#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

// The id and label carry the prefix "Predicate:", while the text drawn in the graph is the bare
// name. The definition has no edges of its own: the dependency found here is the one its predicate
// reports.
TEST(PredicateDefinition, IsAGraphNodeNamedAfterTheDefinition) {
    auto const option = testSupport::makeOption("x");
    auto const predicate = std::make_shared<testSupport::ProbePredicate>();
    predicate->dependency = option;
    PredicateDefinition const definition("is-x", predicate, {{true, "yes"}});

    EXPECT_EQ(PredicateDefinition::graphId("is-x"), "Predicate:is-x");
    EXPECT_EQ(definition.label, "Predicate:is-x");
    EXPECT_EQ(definition.graphLabel(), "is-x");
    EXPECT_TRUE(definition.graphStyle().empty());
    EXPECT_EQ(definition.messages, (std::map<bool, std::string>{{true, "yes"}}));
    EXPECT_EQ(definition.group, nullptr);
    std::vector<std::shared_ptr<Feature const>> dependencies;
    definition.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{option}));
}

TEST(PredicateDefinition, PlugsItsPredicateIntoItsGroup) {
    auto const group = testSupport::makeGroup("DefinitionPlugGroup");
    auto const predicate = std::make_shared<testSupport::ProbePredicate>();
    PredicateDefinition definition("p", predicate, {});

    definition.setFeatures(group.get());

    EXPECT_EQ(definition.group, group.get());
    // Exactly one entry means the predicate was plugged once, with the same group as the
    // definition.
    EXPECT_EQ(predicate->pluggedInto, (std::vector<Group const*>{group.get()}));
}

// A null predicate is refused on construction, not at first use, and the message names the
// definition.
TEST(PredicateDefinition, RefusesAMissingPredicate) {
    try {
        PredicateDefinition("empty-definition", nullptr, {});
        FAIL() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Predicate definition 'empty-definition' has no predicate.");
    }
}

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeDefinition;
using testSupport::makeOption;
using testSupport::makeReference;
using Operands = std::vector<std::shared_ptr<Predicate>>;

TEST(PredicateDefinition, AttributeNameIsTheIdentifierFormWithSuffix) {
    EXPECT_EQ(makeDefinition("has-x.y", makeReference("p"))->attributeName(), "has_x_y_P");
    EXPECT_EQ(makeDefinition("a,b", makeReference("p"))->attributeName(), "a_P");
}

TEST(PredicateDefinition, GenerateAddWritesThePredicateForItsOwnGroup) {
    GroupParts farParts;
    farParts.options = {makeOption("far")};
    auto const far = makeGroup("DefinitionAddFar", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("a")};
    ownParts.predicates = {
        makeDefinition("p", std::make_shared<And>(Operands{std::make_shared<IsSet>("a", true),
                                                   std::make_shared<HasValue>("far", "v")}))};
    auto const own = makeGroup("DefinitionAddOwn", ownParts);
    own->visibleGroups = {far.get()};
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();

    EXPECT_EQ(ownParts.predicates.front()->generateAdd(),
              "(predicate::isSet (a_, true)) &\n"
              "         (predicate::hasValue (DefinitionAddFar_D.get_far(), \"v\"))");
}

TEST(PredicateDefinition, GenerateSmlWrapsThePredicateInAFunction) {
    GroupParts parts;
    parts.options = {makeOption("a", std::string("File"))};
    parts.options.front()->link();
    parts.predicates = {makeDefinition("has-x", std::make_shared<IsSet>("a", true))};
    auto const group = makeGroup("DefinitionSmlGroup", parts);
    group->plugFeatures<Feature>();
    EXPECT_EQ(parts.predicates.front()->generateSml(),
              "        fun has_x() : bool =\n            isSome(getOption_a())\n\n");

    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    EXPECT_EQ(makeDefinition("has-x", probe)->generateSml(),
              "        fun has_x() : bool =\n            probe\n\n");
    EXPECT_EQ(makeDefinition("n", std::make_shared<Not>(probe))->generateSml(),
              "        fun n() : bool =\n            not (probe)\n\n");
}

TEST(PredicateDefinition, DependenciesAreThoseOfItsPredicateWithRepeats) {
    EXPECT_EQ(makeDefinition("d", std::make_shared<And>(Operands{makeReference("p"), makeReference("p")}))->dependencies(),
              (std::vector<std::string>{"p", "p"}));
    EXPECT_TRUE(makeDefinition("d", std::make_shared<IsSet>("a", true))->dependencies().empty());
}

TEST(PredicateDefinition, IsInternalFollowsReferencesIntoOtherDefinitions) {
    auto const hidden = makeOption("hidden");
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden, makeOption("plain")};
    // "twice" reaches "base" along two paths, which is no cycle.
    parts.predicates = {
        makeDefinition("base", std::make_shared<IsSet>("hidden", true)),
        makeDefinition("twice", std::make_shared<And>(Operands{makeReference("base"), makeReference("base")})),
        makeDefinition("top", std::make_shared<Not>(makeReference("twice"))),
        makeDefinition("plain", std::make_shared<And>(Operands{std::make_shared<IsSet>("plain", true)})),
    };
    auto const group = makeGroup("DefinitionInternalGroup", parts);
    group->plugFeatures<Feature>();

    EXPECT_TRUE(parts.predicates[0]->isInternal());
    EXPECT_TRUE(parts.predicates[1]->isInternal());
    EXPECT_TRUE(parts.predicates[2]->isInternal());
    EXPECT_FALSE(parts.predicates[3]->isInternal());
    // Asking again gives the same answers: nothing stays marked as followed.
    EXPECT_TRUE(parts.predicates[2]->isInternal());
}

// A leaf that counts the questions it is asked.
class CountingPredicate : public testSupport::ProbePredicate {
public:
    // Overrides the probe so that a test can see how often a walk reaches this leaf. The counter
    // is mutable because the question is const.
    bool isInternal() const override {
        ++asked;
        return internal;
    }

    bool internal = false;
    mutable int asked = 0;
};

// Definitions "d0" to "d<depth>": "d0" is `leaf`, every later one an "or" of
// two references to the one before, so that "d<depth>" reaches "d0" along
// 2^depth paths.
std::vector<std::shared_ptr<PredicateDefinition>> doublingChain(std::shared_ptr<Predicate> leaf,
                                                                int depth) {
    std::vector<std::shared_ptr<PredicateDefinition>> chain{makeDefinition("d0", std::move(leaf))};
    for (int level = 1; level <= depth; ++level) {
        auto const previous = "d" + std::to_string(level - 1);
        chain.push_back(makeDefinition("d" + std::to_string(level),
                               std::make_shared<Or>(Operands{makeReference(previous), makeReference(previous)})));
    }
    return chain;
}

TEST(PredicateDefinition, IsInternalFollowsEachDefinitionOncePerQuestion) {
    auto const leaf = std::make_shared<CountingPredicate>();
    GroupParts parts;
    parts.predicates = doublingChain(leaf, 30);
    auto const group = makeGroup("DefinitionSharedPathsGroup", parts);
    group->plugFeatures<Feature>();

    EXPECT_FALSE(parts.predicates.back()->isInternal());
    EXPECT_EQ(leaf->asked, 1);
    // A condition asked directly, not through a definition, is one question
    // too, however many of its references meet.
    auto const top = makeReference("d30");
    Or condition(Operands{top, std::make_shared<Not>(top), makeReference("d29")});
    top->setFeatures(group.get());
    condition.setFeatures(group.get());
    leaf->asked = 0;
    EXPECT_FALSE(condition.isInternal());
    EXPECT_EQ(leaf->asked, 1);
}

// An answer may be reused within one question but not kept for the next. Option flags can still
// change between questions, and the changed flag has to show at every level of the chain, here
// from "d3" down to "d1".
TEST(PredicateDefinition, IsInternalAnswersAfreshAfterAnOptionChanges) {
    auto const flag = makeOption("flag");
    GroupParts parts;
    parts.options = {flag};
    parts.predicates = doublingChain(std::make_shared<IsSet>("flag", true), 3);
    auto const group = makeGroup("DefinitionFreshAnswerGroup", parts);
    group->plugFeatures<Feature>();

    EXPECT_FALSE(parts.predicates.back()->isInternal());
    flag->internal = true;
    EXPECT_TRUE(parts.predicates.back()->isInternal());
    EXPECT_TRUE(parts.predicates[1]->isInternal());
    flag->internal = false;
    EXPECT_FALSE(parts.predicates[2]->isInternal());
}

// Expects isInternal of `definition` to report a cycle closing at `name`.
void expectCycleAt(PredicateDefinition const& definition, std::string const& name) {
    try {
        definition.isInternal();
        ADD_FAILURE() << "expected PredicateCycleError";
    } catch (PredicateCycleError const& error) {
        EXPECT_EQ(error.what(), "Predicate definition '" + name +
                                    "' refers back to itself through its "
                                    "references.");
    }
}

TEST(PredicateDefinition, IsInternalRefusesDefinitionsThatReferToEachOtherInACycle) {
    GroupParts parts;
    parts.options = {makeOption("plain")};
    parts.predicates = {
        makeDefinition("self", std::make_shared<Not>(makeReference("self"))),
        makeDefinition("p",
               std::make_shared<And>(Operands{std::make_shared<IsSet>("plain", true), makeReference("q")})),
        makeDefinition("q", std::make_shared<Not>(makeReference("p"))),
        makeDefinition("entry", makeReference("p")),
    };
    auto const group = makeGroup("DefinitionCycleGroup", parts);
    group->plugFeatures<Feature>();

    // Texts that do not follow references are not affected by the cycle; the
    // leak checker would report definitions kept alive by it.
    EXPECT_EQ(parts.predicates[1]->generateAdd(), "(predicate::isSet (plain_, true)) &\n"
                                                  "         (q_P)");
    EXPECT_EQ(parts.predicates[2]->generateAdd(), "!(p_P)");
    expectCycleAt(*parts.predicates[0], "self");
    expectCycleAt(*parts.predicates[1], "p");
    // Had the first question left "p" marked, this would close at "p".
    expectCycleAt(*parts.predicates[2], "q");
    expectCycleAt(*parts.predicates[3], "p");
    EXPECT_THROW(PredicateReference("q").isInternal(), UnresolvedReferenceError);
    PredicateReference reference("q");
    reference.setFeatures(group.get());
    EXPECT_THROW(reference.isInternal(), PredicateCycleError);
}

TEST(PredicateDefinition, AnUnresolvedReferenceInsideStopsIsInternalAndLeavesNoMark) {
    GroupParts parts;
    parts.predicates = {makeDefinition("outer", makeReference("inner")), makeDefinition("inner", makeReference("missing"))};
    auto const group = makeGroup("DefinitionUnresolvedGroup", parts);
    testSupport::StderrCapture capture;
    group->plugFeatures<Feature>();

    for (auto const& definition : parts.predicates) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                definition->isInternal();
                ADD_FAILURE() << "expected UnresolvedReferenceError";
            } catch (UnresolvedReferenceError const& error) {
                EXPECT_STREQ(error.what(), "Predicate definition 'missing' was not found from "
                                           "group 'DefinitionUnresolvedGroup'.");
            }
        }
    }
}

} // namespace
} // namespace veltran::options_codegen
