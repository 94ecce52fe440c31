/*
 * Checks how a reference finds a definition by name and what it can still do when the definition
 * is missing. setFeatures searches the given group and those visible to it and keeps only a weak
 * pointer, so a reference never keeps its definition alive. Printing and listing dependencies need
 * the name alone, whereas generated text and isInternal need the definition and raise an error
 * that says why it is unavailable. C++ text also needs the definition to be plugged into a group.
 */
#include "descrParser/PredicateReference.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

std::shared_ptr<PredicateDefinition> makeDefinition(std::string const& name,
                                                    std::string const& optionName) {
    return std::make_shared<PredicateDefinition>(name, std::make_shared<IsSet>(optionName, true),
                                                 std::map<bool, std::string>{});
}

// Expects `call` to raise UnresolvedReferenceError with `message`.
template <class Call> void expectUnresolved(Call const& call, std::string const& message) {
    try {
        call();
        ADD_FAILURE() << "expected UnresolvedReferenceError: " << message;
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(PredicateReference, NamesTheDefinitionsAttributeQualifiedFromAnotherGroup) {
    GroupParts commonParts;
    commonParts.options = {makeOption("x")};
    commonParts.predicates = {makeDefinition("has-x", "x")};
    auto const common = makeGroup("Ref-Common", commonParts);
    auto const user = makeGroup("RefUser");
    // Visibility is all the user group needs here: only the group holding the definition has its
    // features plugged.
    user->visibleGroups = {common.get()};
    common->plugFeatures<Feature>();

    struct Case {
        Group const* pluggedInto;
        std::string prefix;
        std::string cpp;
    };
    // Seen from the definition's own group the attribute stands alone; from another group it goes
    // through that group's description object, with "Ref-Common" written as "Ref_Common_D". The
    // prefix comes before the whole path in both cases.
    Case const cases[] = {
        {common.get(), "", "has_x_P"},
        {common.get(), "desc.", "desc.has_x_P"},
        {user.get(), "", "Ref_Common_D.has_x_P"},
        {user.get(), "desc.", "desc.Ref_Common_D.has_x_P"},
    };
    for (auto const& testCase : cases) {
        PredicateReference reference("has-x");
        reference.setFeatures(testCase.pluggedInto);
        EXPECT_EQ(reference.definition.lock(), commonParts.predicates.front());
        EXPECT_EQ(reference.generateCpp(testCase.pluggedInto, testCase.prefix), testCase.cpp);
        // The function is called by the reference's own name, never qualified.
        EXPECT_EQ(reference.generateSml(), "has_x()");
    }
}

// Both groups define "p", so the name alone is ambiguous. The reference takes its own group's
// definition and therefore needs no qualification in the C++ text.
TEST(PredicateReference, FindsItsOwnGroupsDefinitionBeforeAVisibleOne) {
    GroupParts farParts;
    farParts.predicates = {makeDefinition("p", "x")};
    auto const far = makeGroup("RefShadowFar", farParts);
    GroupParts ownParts;
    ownParts.predicates = {makeDefinition("p", "x")};
    auto const own = makeGroup("RefShadowOwn", ownParts);
    own->visibleGroups = {far.get()};
    testSupport::StderrCapture capture;
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();

    PredicateReference reference("p");
    reference.setFeatures(own.get());
    // Compares the objects and not just the names, since both definitions are called "p".
    EXPECT_EQ(reference.definition.lock(), ownParts.predicates.front());
    EXPECT_EQ(reference.generateCpp(own.get(), ""), "p_P");
}

TEST(PredicateReference, OwnsNoHeaderAndDependsOnTheDefinitionByName) {
    GroupParts parts;
    parts.predicates = {makeDefinition("p-q", "x")};
    auto const group = makeGroup("RefGraphGroup", parts);

    PredicateReference reference("p-q");
    // These answers are asked for before plugging on purpose: the printed form and the dependency
    // list are built from the name alone.
    EXPECT_EQ(boost::lexical_cast<std::string>(reference), "PredicateReference:p-q");
    EXPECT_EQ(reference.dependencies(), (std::vector<std::string>{"p-q"}));
    EXPECT_EQ(reference.className(), "PredicateReference");
    for (auto language : {generation::Cpp, generation::Sml}) {
        EXPECT_TRUE(reference.dependencyRules(GenerationConfig{language}).empty());
    }

    testSupport::StderrCapture capture;
    reference.setFeatures(group.get());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    reference.graphDependencies(dependencies);
    // After plugging, the graph edge leads to the definition itself, not to the option that the
    // definition tests.
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{parts.predicates.front()}));
}

// The flag travels from the option through the IsSet predicate and the definition to the
// reference, so all of them must be plugged before the question is asked.
TEST(PredicateReference, IsInternalWhenItsDefinitionIs) {
    auto const hidden = makeOption("hidden");
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden, makeOption("plain")};
    parts.predicates = {makeDefinition("on-hidden", "hidden"), makeDefinition("on-plain", "plain")};
    auto const group = makeGroup("RefInternalGroup", parts);
    group->plugFeatures<Feature>();

    PredicateReference onHidden("on-hidden");
    PredicateReference onPlain("on-plain");
    onHidden.setFeatures(group.get());
    onPlain.setFeatures(group.get());
    EXPECT_TRUE(onHidden.isInternal());
    EXPECT_FALSE(onPlain.isInternal());
}

TEST(PredicateReference, AnUnknownNameIsReportedOnEveryPlugAndStopsTheTextThatNeedsIt) {
    GroupParts parts;
    parts.predicates = {makeDefinition("nope", "x")};
    auto const group = makeGroup("RefMissingGroup", parts);
    PredicateReference reference("nope");
    reference.setFeatures(group.get());
    ASSERT_NE(reference.definition.lock(), nullptr);
    // Takes the definition out of the group after it was found once. `parts` still keeps it alive,
    // so the null pointer below shows that plugging again discards the old result, not that the
    // object expired.
    group->predicates.clear();

    testSupport::StderrCapture capture;
    reference.setFeatures(group.get());
    reference.setFeatures(group.get());

    // Two plugs give two lines: a miss is reported anew each time. "recurse = 1" marks a search
    // that also covers visible groups.
    EXPECT_EQ(capture.text(), "Feature 'nope' not found from 'RefMissingGroup' (recurse = 1).\n"
                              "Feature 'nope' not found from 'RefMissingGroup' (recurse = 1).\n");
    EXPECT_EQ(reference.definition.lock(), nullptr);
    EXPECT_EQ(boost::lexical_cast<std::string>(reference), "PredicateReference:nope");
    EXPECT_EQ(reference.dependencies(), (std::vector<std::string>{"nope"}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    reference.graphDependencies(dependencies);
    // A missing definition adds a null entry instead of being left out, so code that walks these
    // dependencies has to expect null.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));

    std::string const message = "Predicate definition 'nope' was not found from group "
                                "'RefMissingGroup'.";
    expectUnresolved([&] { reference.generateCpp(group.get(), ""); }, message);
    expectUnresolved([&] { reference.generateSml(); }, message);
    expectUnresolved([&] { reference.isInternal(); }, message);
}

// Text needs two separate steps. The reference must have been plugged to find its definition, and
// the definition's own group must have plugged its features so that the definition knows where it
// belongs. Each missing step has its own message.
TEST(PredicateReference, TextNeedsAPluggedReferenceToAPluggedDefinition) {
    GroupParts parts;
    parts.options = {makeOption("x")};
    parts.predicates = {makeDefinition("p", "x")};
    auto const group = makeGroup("RefUnpluggedGroup", parts);

    PredicateReference reference("p");
    expectUnresolved([&] { reference.generateSml(); },
                     "Predicate definition 'p' is not resolved: the reference was never plugged "
                     "into a group.");

    // Found, but the group has not plugged its features yet.
    reference.setFeatures(group.get());
    expectUnresolved([&] { reference.generateCpp(group.get(), ""); },
                     "Predicate definition 'p' is not plugged into a group.");
}

// The inner scope holds the only owners of the definition, both the parts and the group, so
// leaving it lets the weak pointer expire.
TEST(PredicateReference, ADefinitionGoneWithItsGroupStopsTheTextInsteadOfDangling) {
    PredicateReference reference("p");
    {
        GroupParts parts;
        parts.options = {makeOption("x")};
        parts.predicates = {makeDefinition("p", "x")};
        auto const group = makeGroup("RefGoneGroup", parts);
        group->plugFeatures<Feature>();
        reference.setFeatures(group.get());
        EXPECT_EQ(reference.generateCpp(group.get(), ""), "p_P");
    }
    std::vector<std::shared_ptr<Feature const>> dependencies;
    reference.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));
    // The message still names the group although it is destroyed, so the reference must have kept
    // the name itself. Null is passed because no group is left to ask from.
    expectUnresolved([&] { reference.generateCpp(nullptr, ""); },
                     "Predicate definition 'p' found from group 'RefGoneGroup' no longer exists.");
}

} // namespace
} // namespace veltran::options_codegen
