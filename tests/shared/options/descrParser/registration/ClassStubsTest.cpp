/*
 * Checks the stubs that stand for element classes, using small test classes whose stubs sit in the
 * same registries as the library's. The first two tests look at the stubs themselves: where they
 * are registered, and that a class and its objects lead to one stub address. The others send data
 * through a stub, from an XML node to an object and back, or from an object to what it builds. The
 * evidence of a build is shared state, the texts in buildLog and the entries in wrappedRules. Both
 * are compared as a whole, so they must hold nothing but what the running test put there.
 */
#include "descrParser/registration/ActionClassStub.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"
#include "support/TreeText.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace testFeatures {
namespace {

using codegen::registration::ActionFamily;
using codegen::registration::GroupFeatureFamily;
using codegen::registration::OptionFeatureFamily;
using codegen::registration::PredicateFamily;
using testSupport::parseElement;
using testSupport::treeText;

template <class Family> std::map<std::string, Family*> const& registryOf() {
    return veltran::util::Dictionary<std::string, Family>::instances();
}

// The entries of the family's registry under the tags of test elements, which
// stand beside the library's own elements.
template <class Family> std::map<std::string, Family*> testEntriesOf() {
    // A copy with the registry's own key and pointer types, so it can be compared whole with an
    // expected map; a missing or an additional test tag then fails alike.
    std::map<std::string, Family*> entries;
    for (auto const& [tag, stub] : registryOf<Family>()) {
        // Searching backwards from position 0 can match at index 0 only, which makes this a prefix
        // test: "testRule" gives 0, while "latest" gives npos although it contains "test".
        if (tag.rfind("test", 0) == 0) {
            entries.emplace(tag, stub);
        }
    }
    return entries;
}

using Collected = codegen::registration::ListedInstance<
    codegen::registration::OptionCollectedFeaturesClassStub_base>;

TEST(ClassStubs, AtLoadEachStubIsRegisteredUnderItsTagInItsFamily) {
    // Beside the library's own elements.
    auto const predicates = registryOf<PredicateFamily>();
    // Seven predicates of the library and testCondition. Adding a predicate to either side changes
    // this number.
    EXPECT_EQ(predicates.size(), 8u);
    // The registry holds pointers to non-const, while getStub_impl gives a const reference; the
    // cast only makes the pointer types comparable, nothing is modified.
    EXPECT_EQ(predicates.at("testCondition"),
              const_cast<codegen::registration::PredicateClassStub_base*>(
                  &TestCondition::getStub_impl()));
    // Whole maps are compared, so the tags and the stub addresses are checked together.
    EXPECT_EQ(testEntriesOf<GroupFeatureFamily>(),
              (std::map<std::string, GroupFeatureFamily*>{
                  {"testRule", const_cast<codegen::registration::GroupFeatureClassStub_base*>(
                                   &TestGroupRule::getStub_impl())},
                  {"testTweak", const_cast<codegen::registration::GroupFeatureClassStub_base*>(
                                    &TestGroupTweak::getStub_impl())}}));
    // testRule and testTweak are tags of the group family too. Each family has its own registry,
    // so the same tag leads to a different stub here.
    EXPECT_EQ(testEntriesOf<OptionFeatureFamily>(),
              (std::map<std::string, OptionFeatureFamily*>{
                  {"testCollected",
                   const_cast<codegen::registration::OptionCollectedFeaturesClassStub_base*>(
                       &TestCollected::getStub_impl())},
                  {"testRule", const_cast<codegen::registration::OptionFeatureClassStub_base*>(
                                   &TestOptionRule_ODN::getStub_impl())},
                  {"testTweak", const_cast<codegen::registration::OptionFeatureClassStub_base*>(
                                    &TestOptionTweak_ODN::getStub_impl())}}));
    EXPECT_TRUE(registryOf<ActionFamily>().empty());
    // Listed once, after the library's own, which are listed at its load.
    auto const& listed = Collected::instances();
    // A collected stub is in two places: under its tag in the option family, checked above, and in
    // this list, which has no keys.
    auto const* const testStub = &TestCollected::getStub_impl();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), testStub), 1);
    // Calling back() on an empty list is undefined, so the test has to stop here rather than go
    // on.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.back(), testStub);
}

TEST(ClassStubs, EveryObjectOfAClassHasTheOneStubOfItsTag) {
    auto const& conditionStub = TestCondition::getStub_impl();
    // Addresses are compared, not contents: the static accessor has to hand out the singleton
    // itself, not an equal second stub.
    EXPECT_EQ(&conditionStub,
              &boost::serialization::singleton<
                  codegen::registration::PredicateClassStub<TestCondition>>::get_const_instance());
    EXPECT_EQ(conditionStub.key, "testCondition");

    // The attributes differ on purpose: the stub depends on the class alone, not on what an object
    // holds.
    TestCondition const first({"a", boost::none});
    TestCondition const second({"b", true});
    EXPECT_EQ(&first.getStub(), &conditionStub);
    EXPECT_EQ(&second.getStub(), &conditionStub);

    // The group rule and the option rule below share the key "testRule" but have separate stubs,
    // so the key alone does not identify a stub; the address does.
    TestGroupRule const rule({codegen::io::WithPredicate_base::Attributes(boost::none), "a"});
    EXPECT_EQ(&rule.getStub(), &TestGroupRule::getStub_impl());
    EXPECT_EQ(rule.getStub().key, "testRule");

    TestOptionRule_ODN const optionRule(codegen::io::WithPredicate_base::Attributes(boost::none));
    TestCollected const collected({boost::none});
    // Option nodes are asked through their stub field, where the predicate and the group rule
    // above are asked through getStub().
    EXPECT_EQ(optionRule.stub, &TestOptionRule_ODN::getStub_impl());
    EXPECT_EQ(optionRule.stub->key, "testRule");
    EXPECT_EQ(collected.stub, &TestCollected::getStub_impl());
}

TEST(ClassStubs, StubCreatesItsClassAndWritesItBack) {
    // Has to exist before the parsing and the creation, so that the check at the end covers what
    // either of them writes to stderr.
    testSupport::StderrCapture capture;
    // Not const, because create takes out of the node what it reads.
    ptree node = parseElement(
        R"(<testRule name="a" when="p"><testCondition option="x" negated="no"/></testRule>)",
        "testRule");

    auto const feature = TestGroupRule::getStub_impl().create(node);

    // Attributes are stored as a child too, so an empty node means that both attributes and the
    // nested testCondition were consumed.
    EXPECT_TRUE(node.empty());
    // A cast to a reference throws std::bad_cast if the stub created another class, which fails
    // the test.
    auto const& rule = dynamic_cast<TestGroupRule const&>(*feature);
    EXPECT_EQ(rule.name, "a");
    // The text shows the order of writing: when before name, then the child. It is not a copy of
    // the input: negated was read from "no" and comes back as "false".
    EXPECT_EQ(treeText(rule.getStub().dump(feature)), "<xmlattr>\n"
                                                      "  when = \"p\"\n"
                                                      "  name = \"a\"\n"
                                                      "testCondition\n"
                                                      "  <xmlattr>\n"
                                                      "    option = \"x\"\n"
                                                      "    negated = \"false\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(ClassStubs, PredicateStubBuildsItsClass) {
    TestCondition const condition({"opt", boost::none});

    // The test class yields a null result, so the log line is what proves that its build was
    // reached.
    EXPECT_EQ(condition.getStub().build(condition), nullptr);
    EXPECT_EQ(buildLog, std::vector<std::string>{"TestCondition option=opt"});
}

TEST(ClassStubs, GroupStubsAppendTheirFeatureToTheirOwnList) {
    codegen::registration::Constraints constraints;
    codegen::registration::Transformations transformations;
    TestGroupRule const rule({codegen::io::WithPredicate_base::Attributes(std::string("p")), "a"});
    TestGroupTweak const tweak({});

    // Both lists go into each call, and the stub decides which one grows. Both sizes are checked
    // after each call, so an entry in the wrong list is noticed at once.
    rule.getStub().build(constraints, transformations, rule);
    EXPECT_EQ(constraints.size(), 1u);
    EXPECT_EQ(transformations.size(), 0u);

    tweak.getStub().build(constraints, transformations, tweak);
    EXPECT_EQ(constraints.size(), 1u);
    EXPECT_EQ(transformations.size(), 1u);

    EXPECT_EQ(buildLog, (std::vector<std::string>{"TestGroupRule name=a when=p children=0",
                                                  "TestGroupTweak"}));
}

TEST(ClassStubs, OptionStubsBuildFromTheOptionNameAndACopyOfTheNode) {
    codegen::registration::Constraints constraints;
    codegen::registration::Transformations transformations;
    TestOptionRule_ODN rule(codegen::io::WithPredicate_base::Attributes(std::string("p")));
    // One child is enough to tell later whether the copied node shares its children or clones
    // them.
    rule.derivedChildren.push_back(
        std::make_shared<TestCondition>(TestCondition::Attributes{"x", boost::none}));
    TestOptionTweak_ODN const tweak({std::string("v")});

    // The option name is passed on as one text, comma included; the log below shows it unsplit.
    TestOptionRule_ODN::getStub_impl().build(constraints, transformations, "-a,--all", rule);
    EXPECT_EQ(constraints.size(), 1u);
    EXPECT_EQ(transformations.size(), 0u);

    TestOptionTweak_ODN::getStub_impl().build(constraints, transformations, "-b", tweak);
    EXPECT_EQ(constraints.size(), 1u);
    EXPECT_EQ(transformations.size(), 1u);

    EXPECT_EQ(buildLog,
              (std::vector<std::string>{"TestOptionRule_ODN option=-a,--all when=p children=1",
                                        "TestOptionTweak_ODN option=-b value=v"}));
    // Only the rule leaves an entry here, not the tweak. The assertion also protects the access to
    // element 0.
    ASSERT_EQ(wrappedRules.size(), 1u);
    auto const& copy = wrappedRules[0].node;
    // The node is another object, but its stub and its child are the same pointers: the copy is
    // shallow, so a change made to a child through one node shows in the other.
    EXPECT_NE(&copy, &rule);
    EXPECT_EQ(copy.stub, rule.stub);
    ASSERT_EQ(copy.derivedChildren.size(), 1u);
    EXPECT_EQ(copy.derivedChildren[0], rule.derivedChildren[0]);
}

TEST(ClassStubs, CollectedStubBuildsAllNodesOfItsOptionTogether) {
    codegen::registration::Constraints constraints;
    codegen::registration::Transformations transformations;
    // The stub takes the nodes through pointers to their common base, so the list is declared with
    // that type, not with TestCollected.
    std::vector<std::shared_ptr<codegen::registration::OptionFeature>> const nodes{
        std::make_shared<TestCollected>(TestCollected::Attributes{std::string("1")}),
        std::make_shared<TestCollected>(TestCollected::Attributes{std::string("2")})};
    auto const& stub = TestCollected::getStub_impl();

    stub.build(constraints, transformations, "-a", nodes);
    // An option without nodes is still built: the second log line has its name and no ids.
    stub.build(constraints, transformations, "-b", {});

    // Two nodes in one call give one line, "ids: 1 2"; building them one by one would give two.
    EXPECT_EQ(buildLog, (std::vector<std::string>{"TestCollected option=-a ids: 1 2",
                                                  "TestCollected option=-b ids:"}));
}

} // namespace
} // namespace testFeatures
