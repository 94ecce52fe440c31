/*
 * Builds whole groups from XML, or from io objects made by hand, and checks what arrives in the
 * model: attributes and their defaults, storages, enums, options, deprecations and visible groups.
 * The order in which feature stubs run is seen through testFeatures::buildLog, a log shared by the
 * tests, which the fixture clears. Built groups and enums are also entered in registries shared by
 * the process and stay there while their description lives, so tests keep the returned pointer as
 * long as they look names up.
 */
#include "descrParser/Group.hpp"

#include "descrParser/Deprecation.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Literal.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Storage.hpp"
#include "descrParser/TypeRef.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::readDescription;

// Stops after the build, without linking or expansion. That lets the tests below see options whose
// type is still null and deprecations still in their list. The caller must keep the result to keep
// its groups registered.
std::shared_ptr<OptionsDescription> build(std::string const& xml) {
    return factory::build<io::OptionsDescription>(*readDescription(xml));
}

class GroupBuild : public ::testing::Test {
protected:
    // The log outlives a single test, so without this a test would also find the entries of those
    // run before it in the same process.
    void SetUp() override { testFeatures::buildLog.clear(); }
};

TEST_F(GroupBuild, StubsBuildOptionFeaturesOptionByOptionThenGroupFeatures) {
    // The group's testTweak stands before the options on purpose: its log entry still comes after
    // those of the options. Option second has no features and shows that the collected stub runs
    // even then.
    auto const description = build(R"(<options><group name="Order" exportPrefix="x">
        <testTweak/>
        <option name="first,f">
          <testRule when="n1"/>
          <testCollected id="m1"/>
          <testTweak value="n2"/>
          <testCollected id="m2"/>
        </option>
        <testRule name="g1"/>
        <option name="second"/>
        <option name="third"><testTweak value="t"/><testRule/></option>
    </group></options>)");

    // The collected stub comes first for every option, an empty one included,
    // and receives its nodes in the order the split leaves them: M2 M1, the
    // others N2 N1.
    EXPECT_EQ(testFeatures::buildLog, (std::vector<std::string>{
                                          "TestCollected option=first,f ids: m2 m1",
                                          "TestOptionTweak_ODN option=first,f value=n2",
                                          "TestOptionRule_ODN option=first,f when=n1 children=0",
                                          "TestCollected option=second ids:",
                                          "TestCollected option=third ids:",
                                          "TestOptionTweak_ODN option=third value=t",
                                          "TestOptionRule_ODN option=third when=- children=0",
                                          "TestGroupTweak",
                                          "TestGroupRule name=g1 when=- children=0",
                                      }));
    // The log has nine entries, but the two lists together hold six.
    auto const& group = *description->groups.at(0);
    EXPECT_EQ(group.constraints.size(), 3u);
    EXPECT_EQ(group.transformations.size(), 3u);
}

TEST_F(GroupBuild, OptionWhoseFeaturesAreAllCollectedLeavesNoOthers) {
    build(R"(<options><group name="OnlyCollected" exportPrefix="x">
        <option name="o"><testCollected id="a"/><testCollected id="b"/><testCollected id="c"/></option>
        <option name="p"><testRule/><testTweak value="v"/></option>
    </group></options>)");

    // The ids of option o stay in document order, a b c, because there is nothing to split off,
    // while the mixed option in the test above gives m2 m1. Option p is the opposite case: no
    // collected features, so its rule and tweak keep their order and the collected stub gets an
    // empty list.
    EXPECT_EQ(testFeatures::buildLog, (std::vector<std::string>{
                                          "TestCollected option=o ids: a b c",
                                          "TestCollected option=p ids:",
                                          "TestOptionRule_ODN option=p when=- children=0",
                                          "TestOptionTweak_ODN option=p value=v",
                                      }));
}

TEST_F(GroupBuild, OptionLevelStubGetsTheWholeOptionNameAndACopySharingThePredicates) {
    // The fixture clears just buildLog; this second shared list has to be emptied here for the
    // size check below to hold.
    testFeatures::wrappedRules.clear();
    auto const root = readDescription(R"(<options><group name="Wrap" exportPrefix="x">
        <option name="o,oo"><testRule when="w"><testCondition option="c"/></testRule></option>
    </group></options>)");
    // The built description is dropped at once. The checks below use the recorded rule and the io
    // tree in `root`, which lives to the end of the test.
    factory::build<io::OptionsDescription>(*root);

    ASSERT_EQ(testFeatures::wrappedRules.size(), 1u);
    auto const& wrap = testFeatures::wrappedRules[0];
    // The cast is unchecked; it is valid because testRule is the one child the option has in the
    // text above.
    auto const& element = static_cast<testFeatures::TestOptionRule_ODN const&>(
        *root->groups[0]->options[0]->derivedChildren[0]);
    EXPECT_EQ(wrap.optionName, "o,oo");
    // The stub got another object than the one in the tree, yet the child pointers compare equal
    // below. The copy is shallow: changing a child through it would change the original element
    // too.
    EXPECT_NE(&wrap.node, &element);
    EXPECT_EQ(wrap.node.when, boost::optional<std::string>("w"));
    EXPECT_EQ(wrap.node.derivedChildren, element.derivedChildren);
}

TEST_F(GroupBuild, DependencyMustNameAGroupAlreadyRegistered) {
    testSupport::StderrCapture capture;
    // BaseGroup is not in this text. It resolves because the registry already holds a group of
    // that name, so a dependency can reach beyond its own description.
    auto const description = build(R"(<options>
        <group name="SeenFirst" exportPrefix="x"/>
        <group name="Seeing" exportPrefix="y">
          <dependency name="SeenFirst"/><dependency name="BaseGroup"/>
        </group>
    </options>)");
    // The visible groups keep the order of the dependency elements.
    EXPECT_EQ(
        description->groups.at(1)->visibleGroups,
        (std::vector<Group*>{Group::getInstance("SeenFirst"), Group::getInstance("BaseGroup")}));

    try {
        // Groups are built in document order and Late stands after Early, so it is not yet
        // registered when Early asks for it. BuiltBefore is complete by then.
        build(R"(<options>
            <group name="BuiltBefore" exportPrefix="x"/>
            <group name="Early" exportPrefix="y"><dependency name="Late"/></group>
            <group name="Late" exportPrefix="z"/>
        </options>)");
        FAIL() << "no exception";
    } catch (std::out_of_range const& error) {
        EXPECT_STREQ(error.what(), "Instance not found");
    }
    // The exception text names no group, so the line on stderr is what tells which dependency
    // failed. The capture has run since the first build, which wrote nothing.
    EXPECT_EQ(capture.text(), "Group 'Early' cannot see 'Late'.\n");
    // The groups built before the failing one went with the description.
    EXPECT_EQ(Group::allKeys(), (std::vector<std::string>{"BaseGroup", "Seeing", "SeenFirst"}));
}

TEST_F(GroupBuild, GroupAttributesTakeTheirDefaultsWhenAbsent) {
    auto const description = build(R"(<options>
        <group name="Plain" exportPrefix="p"/>
        <group name="Full" category="CAT" exportPrefix="f" helpTitle="Title" shouldDisplayHelp="false"/>
    </options>)");
    auto const& plain = *description->groups.at(0);
    auto const& full = *description->groups.at(1);

    // Missing attributes give boost::none, except for shouldDisplayHelp, which counts as true
    // unless the text says otherwise.
    EXPECT_EQ(plain.category, boost::none);
    EXPECT_EQ(plain.exportPrefix, "p");
    EXPECT_EQ(plain.helpTitle, boost::none);
    EXPECT_TRUE(plain.shouldDisplayHelp);
    EXPECT_TRUE(plain.visibleGroups.empty());
    EXPECT_EQ(full.category, boost::optional<std::string>("CAT"));
    EXPECT_EQ(full.helpTitle, boost::optional<std::string>("Title"));
    EXPECT_FALSE(full.shouldDisplayHelp);
    // The registry returns the very object that the description owns, not a copy.
    EXPECT_EQ(Group::getInstance("Full"), &full);
}

TEST_F(GroupBuild, StoragesKeepTheFirstOfANameAndGiveTheirEmptyTypeToUntypedOptions) {
    testSupport::StderrCapture capture;
    auto const description = build(R"(<options><group name="Stored" exportPrefix="s">
        <storage name="shared"/><storage name="shared"/><storage name="other"/>
        <option name="untyped" storage="shared"/>
        <option name="typed" type="string" storage="shared"/>
    </group></options>)");
    auto const& group = *description->groups.at(0);

    // The second "shared" is dropped without an error or a message, as the empty capture at the
    // end of this part confirms.
    ASSERT_EQ(group.storages.size(), 2u);
    EXPECT_EQ(group.storages.at("shared")->name, "shared");
    EXPECT_EQ(group.storages.at("shared")->type, nullptr);
    // Before linking, the option without a type has a null pointer, so its text may be read just
    // after link().
    EXPECT_EQ(group.options[0]->type, nullptr);
    description->link();
    // link() gives the untyped option the type bool. The typed one keeps string although both use
    // the same storage.
    EXPECT_EQ(group.options[0]->type->text, "bool");
    EXPECT_EQ(group.options[1]->type->text, "string");
    EXPECT_EQ(capture.text(), "");

    // The storage name is looked up during the build, so an undeclared one throws there and not in
    // link().
    try {
        build(R"(<options><group name="Unstored" exportPrefix="s">
            <option name="o" storage="missing"/>
        </group></options>)");
        FAIL() << "no exception";
    } catch (std::out_of_range const& error) {
        // This text comes from the standard library's map and not from this program, so the check
        // depends on the wording of the library in use.
        EXPECT_STREQ(error.what(), "map::at");
    }
}

TEST_F(GroupBuild, OptionsTakeTheirAttributesAndDefaults) {
    // Covers three shapes: no attributes at all, nearly everything set, and a synonyms attribute
    // with nothing in it. The key k is overloaded twice to show which value is kept.
    auto const description = build(R"(<options><group name="Opts" exportPrefix="o">
        <storage name="st"/>
        <option name="bare"/>
        <option name="full,f" category="C" type="int" default="3" internal="true" hidden="true"
                multiOccurrencePolicy="last" calledProgName="true" extraFlag="true" storage="st"
                synonyms="a,,b" stopAfterChecking="s" internalDebugForbidMasterAccess="true"
                tor="ignored">
          <messageOverload key="k" value="first"/>
          <messageOverload key="j" value="other"/>
          <messageOverload key="k" value="second"/>
        </option>
        <option name="emptySynonym" synonyms=""/>
    </group></options>)");
    auto const& options = description->groups.at(0)->options;
    auto const& bare = *options.at(0);
    auto const& full = *options.at(1);

    EXPECT_EQ(bare.name, "bare");
    EXPECT_EQ(bare.ownCategory, boost::none);
    // An option without a type attribute gets a null pointer here, not a default type, even when
    // it has no storage.
    EXPECT_EQ(bare.type, nullptr);
    EXPECT_EQ(bare.defaultText, boost::none);
    EXPECT_EQ(bare.multiOccurrencePolicy, boost::none);
    EXPECT_EQ(bare.storage, boost::none);
    EXPECT_EQ(bare.stopAfterChecking, boost::none);
    EXPECT_TRUE(bare.synonyms.empty());
    EXPECT_TRUE(bare.messageOverloads.empty());
    // Gathering the flags in one vector checks them together; the position of a differing entry
    // tells which flag is wrong.
    EXPECT_EQ((std::vector<bool>{bare.internal, bare.hidden, bare.calledProgName, bare.extraFlag,
                                 bare.internalDebugForbidMasterAccess}),
              std::vector<bool>(5, false));

    EXPECT_EQ(full.name, "full,f");
    EXPECT_EQ(full.ownCategory, boost::optional<std::string>("C"));
    EXPECT_EQ(full.type->text, "int");
    EXPECT_EQ(full.defaultText, boost::optional<std::string>("3"));
    EXPECT_EQ(full.multiOccurrencePolicy, boost::optional<std::string>("last"));
    EXPECT_EQ(full.storage, boost::optional<std::string>("st"));
    EXPECT_EQ(full.stopAfterChecking, boost::optional<std::string>("s"));
    // The empty part between the two commas is kept as a synonym, so "a,,b" gives three entries.
    EXPECT_EQ(full.synonyms, (std::vector<std::string>{"a", "", "b"}));
    // A repeated key keeps its first message: k stays "first" and "second" is dropped.
    EXPECT_EQ(full.messageOverloads,
              (std::map<std::string, std::string>{{"j", "other"}, {"k", "first"}}));
    EXPECT_EQ((std::vector<bool>{full.internal, full.hidden, full.calledProgName, full.extraFlag,
                                 full.internalDebugForbidMasterAccess}),
              std::vector<bool>(5, true));

    // A present but empty attribute splits into one empty synonym, whereas `bare`, which lacks the
    // attribute, has none.
    EXPECT_EQ(options.at(2)->synonyms, std::vector<std::string>{""});
}

TEST_F(GroupBuild, EnumsRegisterTheirTypeWithPrefixedLiterals) {
    auto const description = build(R"(<options><group name="Enums" exportPrefix="e">
        <enum name="EnumsPlain"><comment>first</comment><comment>second</comment>
          <literal value="a-b.c"/>
          <literal value="x" codeLiteral="Given" unofficial="true">
            <alternativeString>ex</alternativeString><comment>note</comment>
          </literal>
        </enum>
        <enum name="EnumsPrefixed" caseSensitive="true" codegenLiteralPrefix="P_">
          <literal value="one"/><literal value="two" codeLiteral="Deux"/>
        </enum>
    </group></options>)");
    auto const& enums = description->groups.at(0)->enums;
    auto const& plain = *enums.at(0);
    auto const& prefixed = *enums.at(1);

    // Building the enum has already registered it as a type, without a link step, and the lookup
    // returns the object held by the group.
    EXPECT_EQ(Type::get_instance("EnumsPlain"), &plain);
    EXPECT_EQ(Type::get_instance("EnumsPrefixed"), &prefixed);
    EXPECT_FALSE(plain.caseSensitive);
    EXPECT_EQ(plain.comments, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(plain.literals.at(0)->value, "a-b.c");
    // Without a codeLiteral the name is made from the value: letters go to upper case, and the
    // hyphen and the dot each become an underscore, so a-b.c gives A_B_C.
    EXPECT_EQ(plain.literals.at(0)->codeLiteral, "A_B_C");
    EXPECT_FALSE(plain.literals.at(0)->unofficial);
    EXPECT_EQ(plain.literals.at(1)->codeLiteral, "Given");
    EXPECT_TRUE(plain.literals.at(1)->unofficial);
    EXPECT_EQ(plain.literals.at(1)->alternativeStrings, std::vector<std::string>{"ex"});
    EXPECT_EQ(plain.literals.at(1)->comments, std::vector<std::string>{"note"});

    EXPECT_TRUE(prefixed.caseSensitive);
    // The prefix goes in front of both kinds of name, the derived and the given one. A given
    // codeLiteral keeps its case: Deux becomes P_Deux, while the value one becomes P_ONE.
    EXPECT_EQ(prefixed.literals.at(0)->codeLiteral, "P_ONE");
    EXPECT_EQ(prefixed.literals.at(1)->codeLiteral, "P_Deux");
}

TEST_F(GroupBuild, EmptyRootGivesADescriptionWithoutGroupsAndLeavesTheRegistryAlone) {
    // Compared with a snapshot instead of an empty list, because other groups may already be
    // registered when the test starts.
    auto const before = Group::allKeys();
    auto const description = build("<options/>");

    EXPECT_TRUE(description->groups.empty());
    EXPECT_EQ(Group::allKeys(), before);
}

TEST_F(GroupBuild, DeprecationsAreBuiltInDocumentOrderAndKeptUntilExpansion) {
    auto const description = build(R"(<options><group name="Deprecating" exportPrefix="d">
        <option name="-a"/>
        <deprecation level="2" options="-a"/>
        <deprecation level="1" options="-b,-c"/>
    </group></options>)");
    auto const& group = *description->groups.at(0);

    ASSERT_EQ(group.deprecations.size(), 2u);
    // The levels 2 and 1 are given in falling order, so sorting by level would show up here.
    EXPECT_EQ(group.deprecations[0]->level, 2);
    EXPECT_EQ(group.deprecations[1]->optionNames, (std::vector<std::string>{"-b", "-c"}));
    // The same object is held by both lists. The indexes start at 0 although an option stands
    // first in the text, so options do not take up places in features.
    EXPECT_EQ(group.features.at(0), group.deprecations[0]);
    EXPECT_EQ(group.features.at(1), group.deprecations[1]);
}

TEST_F(GroupBuild, EmptyEntriesOfSchemaObjectsMadeInCodeAreRefused) {
    // Being a lambda, it lets FAIL leave just this call, so the cases that follow are still
    // checked. SCOPED_TRACE adds the expected message to a failure to tell the cases apart.
    auto expectRefused = [](auto const& buildIt, std::string const& message) {
        SCOPED_TRACE(message);
        try {
            buildIt();
            FAIL() << "no exception";
        } catch (IncompleteElementError const& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    io::Group_base::Attributes const attributes("Holes", boost::none, "h", boost::none,
                                                boost::none);

    io::OptionsDescription root{io::OptionsDescription::Attributes{}};
    // The empty entry is in the list of groups itself, so there is no group whose name could start
    // the message.
    root.groups.push_back(nullptr);
    expectRefused([&] { factory::build<io::OptionsDescription>(root); },
                  "Cannot build an empty list entry");

    io::Group withEmptyOption(attributes);
    // From here on a group is being built, and its name, Holes, comes first in each message.
    withEmptyOption.options.push_back(nullptr);
    expectRefused([&] { factory::build<io::Group>(withEmptyOption); },
                  "Group 'Holes': cannot build an empty 'option' child");

    io::Group withEmptyFeature(attributes);
    withEmptyFeature.derivedChildren.push_back(nullptr);
    expectRefused([&] { factory::build<io::Group>(withEmptyFeature); },
                  "Group 'Holes': cannot build an empty feature child");

    io::Group withEmptyCondition(attributes);
    auto definition = std::make_shared<io::PredicateDefinition>(
        io::PredicateDefinition::Attributes(io::WithPredicate_base::Attributes(boost::none), "p"));
    // Here the empty entry lies one level deeper, inside a predicate definition that is itself
    // valid, and the message still starts with the group's name.
    definition->derivedChildren.push_back(nullptr);
    withEmptyCondition.predicates.push_back(definition);
    expectRefused([&] { factory::build<io::Group>(withEmptyCondition); },
                  "Group 'Holes': Cannot build an empty predicate child");
    // No feature stub has logged anything, not even for the group whose feature list holds the
    // empty entry.
    EXPECT_TRUE(testFeatures::buildLog.empty());
}

} // namespace
} // namespace veltran::options_codegen
