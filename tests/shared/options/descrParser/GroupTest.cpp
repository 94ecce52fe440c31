#include "descrParser/Group.hpp"

#include "descrParser/Deprecation.hpp"
#include "descrParser/FeatureContainer.hpp"
#include "descrParser/Type.hpp"
#include "descrParser/TypeRef.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

// The smallest concrete constraint: it needs no header, writes nothing and adds no dependency, so
// a test sees just how the group stores it.
class SampleConstraint : public Constraint {
public:
    SampleConstraint() : Constraint("constraint") {}
    std::vector<CppHeader> dependencyRules(GenerationConfig const&) const override { return {}; }
    std::ostream& generateAdd(std::ostream& out) const override { return out; }
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const override {}
};

// Counterpart of SampleConstraint for the transformation list, equally without output or
// dependencies.
class SampleTransformation : public Transformation {
public:
    SampleTransformation() : Transformation("transformation") {}
    std::vector<CppHeader> dependencyRules(GenerationConfig const&) const override { return {}; }
    std::ostream& generateAdd(std::ostream& out, std::string const&) const override { return out; }
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const override {}
};

std::shared_ptr<PredicateDefinition> makeDefinition(std::string const& name) {
    return std::make_shared<PredicateDefinition>(
        name, std::make_shared<testSupport::ProbePredicate>(), std::map<bool, std::string>{});
}

// Copies the registry's list into a vector that can be compared with a braced one. Reading the
// list creates no group, whereas getInstance brings in BaseGroup.
std::vector<Group*> liveGroups() {
    auto const& list = Group::allInstances().list;
    return {list.begin(), list.end()};
}

// Runs the action and turns an out_of_range into its message, so that one comparison checks both
// the throw and the text. Exceptions of other types pass through to the test framework.
std::string outOfRangeText(std::function<void()> const& action) {
    try {
        action();
    } catch (std::out_of_range const& error) {
        return error.what();
    }
    // Differs from the expected messages, so an action that does not throw fails the comparison
    // with a readable text.
    return "nothing thrown";
}

TEST(GroupRegistry, FirstLookupCreatesTheBuiltinDescriptionEvenWhenItMisses) {
    // Holds only while no group has been looked up in this process, since BaseGroup stays
    // registered once it has been created.
    EXPECT_TRUE(Group::allKeys().empty());
    EXPECT_EQ(outOfRangeText([] { Group::getInstance("NoSuchGroup"); }), "Instance not found");
    // The failed lookup has still registered the builtin group: creation comes before the search,
    // and the throw does not undo it.
    EXPECT_EQ(Group::allKeys(), (std::vector<std::string>{"BaseGroup"}));
    ASSERT_EQ(liveGroups().size(), 1u);
    EXPECT_TRUE(liveGroups().front()->isBuiltin);
}

TEST(GroupRegistry, BuiltinGroupHoldsTheThreeToolOptions) {
    Group const* const base = Group::getInstance("BaseGroup");
    EXPECT_TRUE(base->isBuiltin);
    EXPECT_EQ(base->name, "BaseGroup");
    EXPECT_EQ(base->category, std::string("INTERNAL"));
    EXPECT_EQ(base->exportPrefix, "DUMMY_EXPORT_PREFIX");
    EXPECT_FALSE(base->shouldDisplayHelp);
    EXPECT_TRUE(base->enums.empty());
    EXPECT_TRUE(base->constraints.empty());
    EXPECT_TRUE(base->transformations.empty());
    EXPECT_EQ(base->superClass(true), "BaseOptionsFactory");
    EXPECT_EQ(base->superClass(false), "BaseOptionsDescription");
    // The builtin group ignores the root it is given and names a fixed location; other groups put
    // the root in front of their own name.
    EXPECT_EQ(base->getCppHeaderFullStem("any/root"), "veltran/shared/options/core/BaseGroup");
    // Both lists are empty here, while an ordinary group passes its name and category, or the
    // factory, to its base class.
    EXPECT_TRUE(base->superClassInit(true).empty());
    EXPECT_TRUE(base->superClassInit(false).empty());

    struct Expected {
        std::string name;
        std::string type;
        bool internal;
        std::string category;
    };
    Expected const expected[] = {
        {"options-file", "OptionsFile", false, "GENERAL"},
        {"options-checker-explicit-output-file", "File", true, "INTERNAL"},
        {"options-checker-implicit-output-file", "File", true, "INTERNAL"},
    };
    // The size checks are ASSERTs because the loop below indexes both lists up to 2 and must not
    // run on shorter ones.
    ASSERT_EQ(base->options.size(), 3u);
    ASSERT_EQ(base->features.size(), 3u);
    base->plugFeatures<Feature>();
    for (std::size_t i = 0; i < 3; ++i) {
        auto const& option = *base->options[i];
        EXPECT_EQ(option.name, expected[i].name);
        ASSERT_TRUE(option.type);
        EXPECT_EQ(option.type->text, expected[i].type);
        EXPECT_EQ(option.internal, expected[i].internal);
        EXPECT_EQ(option.category(), expected[i].category);
        EXPECT_FALSE(option.hidden);
        EXPECT_FALSE(option.defaultText);
        // The feature list holds the very same objects at the same positions. That works because
        // this group has no constraints, which would otherwise come before the options.
        EXPECT_EQ(base->features[i], base->options[i]);
    }
}

TEST(GroupRegistry, FirstSuccessfulLookupConnectsAndLinksTheBuiltinDescriptionOnce) {
    auto const own = makeGroup("LinkOnceGroup");
    EXPECT_EQ(outOfRangeText([] { Group::getInstance("LinkOnceMissing"); }), "Instance not found");
    // A miss creates the builtin group but does not link it: no Type has been made yet.
    EXPECT_TRUE(Type::instances().empty());

    testSupport::StderrCapture capture;
    // getInstance is static, so the second call searches the whole registry and not the group it
    // is written on. Both lookups succeed, and the builtin options must be resolved by the time
    // they return.
    Group const* const base = Group::getInstance("LinkOnceGroup")->getInstance("BaseGroup");
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(base->options[0]->type->resolved, Type::get_instance("OptionsFile"));
    EXPECT_EQ(base->options[1]->type->resolved, Type::get_instance("File"));
    EXPECT_EQ(base->options[2]->type->resolved, Type::get_instance("File"));

    // Clears one result by hand to make a second linking visible: if a later lookup linked again,
    // the pointer would be filled in once more.
    base->options[1]->type->resolved = nullptr;
    Group::getInstance("BaseGroup");
    EXPECT_EQ(base->options[1]->type->resolved, nullptr);
}

TEST(GroupRegistry, FirstGroupOfANameStaysFoundAndLaterOnesTakeOverWhenItGoes) {
    auto first = makeGroup("SharedName");
    auto second = makeGroup("SharedName");
    auto third = makeGroup("SharedName");
    EXPECT_EQ(Group::getInstance("SharedName"), first.get());

    // Removing a group that is not the one found must leave the answer alone. The test holds the
    // sole owners, so reset destroys the group and takes it out of the registry.
    second.reset();
    EXPECT_EQ(Group::getInstance("SharedName"), first.get());
    first.reset();
    // With the second group already gone, the name passes to the third; a stale entry for the
    // second would show up here as a dangling pointer.
    EXPECT_EQ(Group::getInstance("SharedName"), third.get());
    // BaseGroup comes last because the first getInstance call created it, after all three groups
    // had been made.
    EXPECT_EQ(liveGroups(), (std::vector<Group*>{third.get(), Group::getInstance("BaseGroup")}));

    third.reset();
    EXPECT_EQ(outOfRangeText([] { Group::getInstance("SharedName"); }), "Instance not found");
    // Once its last group is gone, the name disappears from the keys as well, instead of staying
    // behind with an empty entry.
    EXPECT_EQ(Group::allKeys(), (std::vector<std::string>{"BaseGroup"}));
}

TEST(GroupRegistry, KeysSortByteWiseAndInstancesKeepCreationOrder) {
    auto const lower = makeGroup("b-sort");
    auto const upper = makeGroup("B-sort");
    auto const first = makeGroup("a-sort");
    // Upper case sorts before lower case when bytes are compared: 'B' is 0x42, 'a' is 0x61 and 'b'
    // is 0x62.
    EXPECT_EQ(Group::allKeys(), (std::vector<std::string>{"B-sort", "a-sort", "b-sort"}));
    // The exact list also shows that neither makeGroup nor allKeys creates BaseGroup.
    EXPECT_EQ(liveGroups(), (std::vector<Group*>{lower.get(), upper.get(), first.get()}));
}

TEST(Group, GeneratedNames) {
    GroupParts parts;
    parts.category = "CAT";
    auto const group = makeGroup("my-group.x", parts);
    // path() makes an identifier by replacing '-' and '.' with '_' and adding "_D", while the
    // qualified name below keeps the group's name as written, for both languages.
    EXPECT_EQ(group->path(), "my_group_x_D");
    EXPECT_EQ(group->fullyQualifiedName(generation::Cpp), "my-group.x_Types");
    EXPECT_EQ(group->fullyQualifiedName(generation::Sml), "my-group.x_Types");
    EXPECT_EQ(group->superClass(true), "OptionsFactory");
    EXPECT_EQ(group->superClass(false), "OptionsDescription");
    // The factory's arguments are C++ string literals and so carry their own quotes; the
    // description receives the plain identifier factory.
    EXPECT_EQ(group->superClassInit(true), (std::vector<std::string>{"\"my-group.x\"", "\"CAT\""}));
    EXPECT_EQ(group->superClassInit(false), (std::vector<std::string>{"factory"}));
}

TEST(Group, BaseClassArgumentsOfAGroupWithoutCategoryQuoteAnEmptyText) {
    auto const group = makeGroup("NoCategory");
    // A missing category still takes its place as an empty literal, so the base class gets two
    // arguments either way.
    EXPECT_EQ(group->superClassInit(true), (std::vector<std::string>{"\"NoCategory\"", "\"\""}));
}

TEST(Group, HeaderStemJoinsTheHeaderDirectoryOnlyWhenSet) {
    auto const group = makeGroup("StemGroup");
    EXPECT_EQ(group->getCppHeaderFullStem("gen/root"), "gen/root/StemGroup");
    // Set after construction on purpose: the stem is put together at each call, so the new
    // directory takes effect at once.
    group->headerDirectory = "sub";
    EXPECT_EQ(group->getCppHeaderFullStem("gen/root"), "gen/root/sub/StemGroup");
}

// Construction gives an option without a type the type of its storage. An own type wins over the
// storage's, and an option may end up with no type if its storage has none or it names no storage.
TEST(Group, OptionsWithoutTypeTakeTheirStoragesType) {
    auto const storageType = std::make_shared<TypeRef>("integer");
    auto const typed = makeOption("typed", std::string("string"));
    typed->storage = "store";
    auto const untyped = makeOption("untyped");
    untyped->storage = "store";
    auto const emptyStorage = makeOption("empty-storage");
    emptyStorage->storage = "untyped-store";
    auto const free = makeOption("free");
    GroupParts parts;
    parts.options = {typed, untyped, emptyStorage, free};
    parts.storages = {{"store", std::make_shared<Storage>("store", storageType)},
                      {"untyped-store", std::make_shared<Storage>("untyped-store", nullptr)}};
    auto const group = makeGroup("StorageGroup", parts);

    EXPECT_EQ(typed->type->text, "string");
    // Compares pointers: the option shares the storage's TypeRef object instead of getting a copy,
    // so a change made through one is seen through the other.
    EXPECT_EQ(untyped->type, storageType);
    EXPECT_EQ(emptyStorage->type, nullptr);
    EXPECT_EQ(free->type, nullptr);
}

TEST(Group, UnknownStorageFailsTheConstructionAndLeavesNoRegistration) {
    auto const option = makeOption("o");
    option->storage = "missing";
    GroupParts parts;
    parts.options = {option};
    // The text is what libstdc++ puts into the exception of std::map::at; another standard library
    // may word it differently.
    EXPECT_EQ(outOfRangeText([&] { makeGroup("BadStorageGroup", parts); }), "map::at");
    // findInstance returns null on a miss and does not create BaseGroup. With getInstance here,
    // the list checked next would not be empty.
    EXPECT_EQ(Group::findInstance("BadStorageGroup"), nullptr);
    EXPECT_TRUE(Group::allInstances().list.empty());
}

TEST(Group, FeaturesListConstraintsDeprecationsOptionsDefinitionsTransformations) {
    auto const constraint = std::make_shared<SampleConstraint>();
    auto const option = makeOption("o");
    auto const definition = makeDefinition("d");
    auto const transformation = std::make_shared<SampleTransformation>();
    GroupParts parts;
    parts.constraints = {constraint};
    parts.options = {option};
    parts.predicates = {definition};
    parts.transformations = {transformation};
    auto const group = makeGroup("OrderGroup", parts);
    // The order is by kind, not by the order in which the parts were filled in: constraints,
    // options, predicate definitions, then transformations.
    std::vector<std::shared_ptr<Feature>> const gathered{constraint, option, definition,
                                                         transformation};
    EXPECT_EQ(group->features, gathered);

    auto const added = std::make_shared<SampleTransformation>();
    // Adding puts the transformation at the end of both lists but sets no back pointer; that waits
    // for the next plugFeatures.
    group->add_transformation(added);
    EXPECT_EQ(group->features.back(), added);
    EXPECT_EQ(group->transformations.back(), added);
    EXPECT_EQ(added->group, nullptr);

    // The template argument selects the kind of feature to plug: both transformations get their
    // group, and the option stays without one until the call for Feature, which covers the whole
    // list.
    group->plugFeatures<Transformation>();
    EXPECT_EQ(added->group, group.get());
    EXPECT_EQ(transformation->group, group.get());
    EXPECT_EQ(option->group, nullptr);

    group->plugFeatures<Feature>();
    for (auto const& feature : group->features) {
        EXPECT_EQ(feature->group, group.get());
    }

    group->expandFeatures();
    // With these features expansion changes nothing; in particular it must not gather the lists
    // again and enter features twice.
    EXPECT_EQ(group->features, (std::vector<std::shared_ptr<Feature>>{
                                   constraint, option, definition, transformation, added}));
    EXPECT_EQ(group->constraints.size(), 1u);

    // Clearing has to empty both places that hold transformations, the own list and the tail of
    // the feature list, or the two would disagree.
    group->clearTransformations();
    EXPECT_TRUE(group->transformations.empty());
    EXPECT_EQ(group->features,
              (std::vector<std::shared_ptr<Feature>>{constraint, option, definition}));
}

// A group with two deprecations by substitute, whose products are labelled
// with their conditions' display texts, plugged; the second condition's
// display fails on demand.
struct TwoDeprecations {
    explicit TwoDeprecations(std::string const& name) {
        auto const deprecation = [](std::string const& option, std::string const& substitute,
                                    std::shared_ptr<Predicate> const& predicate) {
            return std::make_shared<Deprecation>(1, std::vector<std::string>{option}, predicate,
                                                 substitute, std::map<std::string, std::string>{},
                                                 std::vector<std::string>{},
                                                 std::vector<std::string>{});
        };
        GroupParts parts;
        for (auto const* option : {"-old1", "-new1", "-old2", "-new2"}) {
            parts.options.push_back(makeOption(option, std::string("string")));
        }
        parts.constraints = {std::make_shared<SampleConstraint>()};
        parts.transformations = {std::make_shared<SampleTransformation>()};
        parts.deprecations = {
            deprecation("-old1", "-new1", std::make_shared<testSupport::ProbePredicate>("first")),
            deprecation("-old2", "-new2", second)};
        group = makeGroup(name, parts);
        group->link();
        group->plugFeatures<Feature>();
    }

    std::shared_ptr<testSupport::ProbePredicate> const second =
        std::make_shared<testSupport::ProbePredicate>("second");
    std::shared_ptr<Group> group;
};

// The lists of the group, and the labels and registration texts of what
// they hold.
std::string listsOf(Group const& group) {
    std::ostringstream out;
    out << group.constraints.size() << " constraints, " << group.transformations.size()
        << " transformations, " << group.deprecations.size() << " deprecations, "
        << group.features.size() << " features\n";
    for (auto const& feature : group.features) {
        out << feature->label << "\n";
    }
    for (auto const& constraint : group.constraints) {
        constraint->generateAdd(out);
    }
    for (auto const& transformation : group.transformations) {
        transformation->generateAdd(out, "");
        out << "\n";
    }
    return out.str();
}

TEST(Group, AnExpansionLeftByAnExceptionLeavesTheGroupAsItWasAndCanBeCalledAgain) {
    testSupport::StderrCapture reports;
    TwoDeprecations const once("ExpandOnce");
    once.group->expandFeatures();
    auto const expanded = listsOf(*once.group);
    EXPECT_EQ(expanded.substr(0, expanded.find('\n')),
              "3 constraints, 3 transformations, 0 deprecations, 10 features");

    TwoDeprecations const again("ExpandAgain");
    auto& group = *again.group;
    auto const constraints = group.constraints;
    auto const transformations = group.transformations;
    auto const deprecations = group.deprecations;
    auto const features = group.features;
    again.second->failDisplay = true;
    EXPECT_THROW(group.expandFeatures(), boost::bad_lexical_cast);
    EXPECT_EQ(group.constraints, constraints);
    EXPECT_EQ(group.transformations, transformations);
    EXPECT_EQ(group.deprecations, deprecations);
    EXPECT_EQ(group.features, features);

    again.second->failDisplay = false;
    group.expandFeatures();
    EXPECT_EQ(listsOf(group), expanded);
}

TEST(Group, LinkGivesEveryOptionAResolvedType) {
    auto const untyped = makeOption("untyped");
    auto const typed = makeOption("typed", std::string("list(File)"));
    GroupParts parts;
    parts.options = {untyped, typed};
    auto const group = makeGroup("LinkGroup", parts);
    // An option that still has no type at link time becomes a "bool"; a type that is present is
    // resolved from its text, here the composite "list(File)".
    group->link();
    EXPECT_EQ(untyped->type->text, "bool");
    EXPECT_EQ(untyped->type->resolved, Type::get_instance("bool"));
    EXPECT_EQ(typed->type->resolved, Type::get_instance("list(File)"));
}

TEST(Group, ConnectGivesEveryEnumItsGroup) {
    auto const first =
        std::make_shared<Enum>("ConnectFirstEnum", false, std::vector<std::shared_ptr<Literal>>{},
                               std::vector<std::string>{});
    auto const second =
        std::make_shared<Enum>("ConnectSecondEnum", true, std::vector<std::shared_ptr<Literal>>{},
                               std::vector<std::string>{});
    GroupParts parts;
    parts.enums = {first, second};
    auto const group = makeGroup("ConnectGroup", parts);
    // The constructor leaves the enumerations without a group; connect sets the pointer, so code
    // that reads it has to run after connect.
    EXPECT_EQ(first->group, nullptr);
    group->connect();
    EXPECT_EQ(first->group, group.get());
    EXPECT_EQ(second->group, group.get());
}

// Group own sees nearA (which sees farC) and then nearB.
class FeatureLookup : public ::testing::Test {
protected:
    // The members with initializers already exist when this body runs, so ownOption, nearBOption
    // and farDefinition can be used here. "shared" and "def" each occur in both farC and nearB,
    // which lets the tests tell which group answered.
    FeatureLookup() {
        farOption = makeOption("shared");
        GroupParts farParts;
        farParts.options = {farOption, makeOption("only-far")};
        farParts.predicates = {farDefinition};
        farC = makeGroup("LookupFarC", farParts);
        nearA = makeGroup("LookupNearA");
        nearA->visibleGroups = {farC.get()};
        GroupParts bParts;
        bParts.options = {makeOption("shared"), nearBOption};
        bParts.predicates = {makeDefinition("def")};
        nearB = makeGroup("LookupNearB", bParts);
        GroupParts ownParts;
        ownParts.options = {ownOption};
        own = makeGroup("LookupOwn", ownParts);
        own->visibleGroups = {nearA.get(), nearB.get()};
    }

    std::shared_ptr<Option> ownOption = makeOption("a,b");
    std::shared_ptr<Option> farOption;
    std::shared_ptr<Option> nearBOption = makeOption("only-b");
    std::shared_ptr<PredicateDefinition> farDefinition = makeDefinition("def");
    // visibleGroups holds raw pointers, so these owners must live as long as the lookups. Members
    // are destroyed in reverse order, own first and farC last, so each group goes before the ones
    // it points to.
    std::shared_ptr<Group> farC, nearA, nearB, own;
};

TEST_F(FeatureLookup, SearchesDepthFirstInDependencyOrder) {
    testSupport::StderrCapture capture;
    // nearB is only one step away and has a "shared" too, but farC is reached through nearA first.
    // A breadth-first search would return nearB's option.
    EXPECT_EQ(own->getFeature<Option>("shared", true), farOption);
    EXPECT_EQ(own->getFeature<Option>("only-b", true), nearBOption);
    EXPECT_EQ(own->getFeature<PredicateDefinition>("def", true), farDefinition);
    EXPECT_EQ(capture.text(), "");
}

TEST_F(FeatureLookup, ComparesWholeNames) {
    testSupport::StderrCapture capture;
    // The name must match in full, including the comma and the short form: neither "a" nor "b"
    // finds "a,b". collectFeatures differs, as it uses the part before the comma as its key.
    EXPECT_EQ(own->getFeature<Option>("a,b", false), ownOption);
    EXPECT_EQ(own->getFeature<Option>("a", true), nullptr);
    EXPECT_EQ(own->getFeature<Option>("b", false), nullptr);
    EXPECT_EQ(capture.text(), "Feature 'a' not found from 'LookupOwn' (recurse = 1).\n"
                              "Feature 'b' not found from 'LookupOwn' (recurse = 0).\n");
}

TEST_F(FeatureLookup, WithoutRecursionSearchesTheGroupAlone) {
    testSupport::StderrCapture capture;
    // getFeature_recurse stays silent on a miss. The report comes from getFeature, which is why
    // the text below holds just the line for "def".
    EXPECT_EQ(own->getFeature_recurse<Option>("shared", false), nullptr);
    EXPECT_EQ(own->getFeature<PredicateDefinition>("def", false), nullptr);
    EXPECT_EQ(nearB->getFeature_impl<Option>("only-b"), nearBOption);
    EXPECT_EQ(capture.text(), "Feature 'def' not found from 'LookupOwn' (recurse = 0).\n");
}

// Each group of a chain sees the one before it three times over; a name that
// is nowhere once made the search visit the first group 3^(n-1) times.
TEST(VisibleGroupSearch, RepeatedDependenciesAreSearchedOnce) {
    std::vector<std::shared_ptr<Group>> chain;
    GroupParts firstParts;
    firstParts.options = {makeOption("in-first")};
    chain.push_back(makeGroup("RepeatedChain0", firstParts));
    // Without a record of visited groups, the miss below would take 3^39 visits to the first
    // group, about 4 * 10^18, so the test would hang instead of failing.
    for (int index = 1; index < 40; ++index) {
        chain.push_back(makeGroup("RepeatedChain" + std::to_string(index)));
        // Points at the group itself, not at the vector's element, so it stays valid when the
        // vector grows.
        Group* const previous = chain[index - 1].get();
        chain.back()->visibleGroups = {previous, previous, previous};
    }

    testSupport::StderrCapture capture;
    // The single report names the group where the search began, not the one where it ended.
    EXPECT_EQ(chain.back()->getFeature<Option>("nowhere", true), nullptr);
    EXPECT_EQ(chain.back()->getFeature<Option>("in-first", true), firstParts.options.front());
    EXPECT_EQ(capture.text(),
              "Feature 'nowhere' not found from 'RepeatedChain39' (recurse = 1).\n");
}

// own sees A, then B; A sees C; B sees C again, then D.
TEST(VisibleGroupSearch, AGroupMetAgainKeepsTheDepthFirstOrderOfTheFirstMeeting) {
    auto const inC = makeOption("in-c-and-d");
    auto const inD = makeOption("in-c-and-d");
    auto const onlyD = makeOption("only-d");
    GroupParts cParts;
    cParts.options = {inC};
    auto const c = makeGroup("DiamondC", cParts);
    GroupParts dParts;
    dParts.options = {inD, onlyD};
    auto const d = makeGroup("DiamondD", dParts);
    auto const a = makeGroup("DiamondA");
    a->visibleGroups = {c.get()};
    auto const b = makeGroup("DiamondB");
    b->visibleGroups = {c.get(), d.get()};
    auto const own = makeGroup("DiamondOwn");
    own->visibleGroups = {a.get(), b.get()};

    EXPECT_EQ(own->getFeature_recurse<Option>("in-c-and-d", true), inC);
    // Reached as own, A, C, B, D: C is skipped the second time, but the search must go on to B's
    // remaining groups.
    EXPECT_EQ(own->getFeature_recurse<Option>("only-d", true), onlyD);
    // Each search starts with a fresh record of visited groups. Were C still marked from the calls
    // above, this would return inD.
    EXPECT_EQ(b->getFeature_recurse<Option>("in-c-and-d", true), inC);
}

TEST(VisibleGroupSearch, GroupsThatSeeEachOtherEndTheSearch) {
    auto const first = makeGroup("CycleFirst");
    auto const second = makeGroup("CycleSecond");
    first->visibleGroups = {second.get()};
    // Covers a loop of two groups and a group that sees itself. Coming back at all is the main
    // thing checked, since an unguarded search would recurse without end.
    second->visibleGroups = {first.get(), second.get()};

    EXPECT_EQ(first->getFeature_recurse<Option>("nowhere", true), nullptr);
}

// Lookups go through an index by name; it must follow the lists.
TEST(Group, LookupsByNameFollowTheOptionList) {
    auto const first = makeOption("twice");
    auto const second = makeOption("twice");
    GroupParts parts;
    parts.options = {first, makeOption("other"), second};
    auto const group = makeGroup("IndexedGroup", parts);
    EXPECT_EQ(group->getFeature_impl<Option>("twice"), first);

    auto const added = makeOption("added");
    group->options.push_back(added);
    EXPECT_EQ(group->getFeature_impl<Option>("added"), added);

    group->options.erase(group->options.begin());
    EXPECT_EQ(group->getFeature_impl<Option>("twice"), second);

    // Renamed in place, with the list left as it was: found at once, and
    // from within the next set-up step.
    first->name = "renamed";
    group->options.front() = first;
    EXPECT_EQ(group->getFeature_impl<Option>("renamed"), first);
    group->plugFeatures<Feature>();
    EXPECT_EQ(group->getFeature_impl<Option>("renamed"), first);
    EXPECT_EQ(group->getFeature_impl<Option>("other"), nullptr);

    // An entry renamed away from its name is noticed at once: the next entry
    // of that name is found, and an emptied entry is passed over.
    auto const later = makeOption("renamed");
    group->options.push_back(later);
    EXPECT_EQ(group->getFeature_impl<Option>("renamed"), first);
    first->name = "away";
    EXPECT_EQ(group->getFeature_impl<Option>("renamed"), later);
    group->options.back() = nullptr;
    EXPECT_EQ(group->getFeature_impl<Option>("renamed"), nullptr);
    EXPECT_EQ(group->getFeature_impl<Option>("twice"), second);
}

TEST(Group, CollectFeaturesKeepsTheFirstOfAKeyAndReportsTheRest) {
    auto const first = makeOption("x,y");
    auto const definition = makeDefinition("p");
    GroupParts parts;
    // Options are keyed by the text before the comma, so "x,y" and "x" both claim "x", and the
    // earlier one keeps it.
    parts.options = {first, makeOption("x"), makeOption("z")};
    parts.predicates = {definition, makeDefinition("p")};
    auto const group = makeGroup("CollectGroup", parts);
    GroupParts laterParts;
    laterParts.options = {makeOption("z,w")};
    // A predicate may share its name with an option, because the container keeps the two kinds in
    // separate maps.
    laterParts.predicates = {makeDefinition("x")};
    auto const later = makeGroup("CollectLaterGroup", laterParts);

    FeatureContainer container;
    testSupport::StderrCapture capture;
    group->collectFeatures(container);
    // take() also empties the capture, so the next check sees only what the second group reports.
    EXPECT_EQ(capture.take(), "x specified twice.\np specified twice.\n");
    later->collectFeatures(container);
    // The container carries over between groups: "z,w" clashes with the first group's "z", while
    // the predicate "x" is accepted.
    EXPECT_EQ(capture.take(), "z specified twice.\n");

    EXPECT_EQ(container.options.size(), 2u);
    EXPECT_EQ(container.options.at("x"), first);
    EXPECT_EQ(container.options.at("z"), parts.options[2]);
    EXPECT_EQ(container.predicates.size(), 2u);
    EXPECT_EQ(container.predicates.at("p"), definition);
    EXPECT_EQ(container.predicates.at("x"), laterParts.predicates[0]);
}

} // namespace
} // namespace veltran::options_codegen
