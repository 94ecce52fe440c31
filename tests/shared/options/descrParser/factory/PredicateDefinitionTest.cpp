/*
 * Turns `predicate` definitions from XML into objects and checks their C++ and Standard ML texts,
 * messages and dependencies. A lone element is built without a group where only messages or a
 * refusal matter; the other tests build a whole description, so that references can be looked up
 * in the group and in the groups it depends on. A reference is written by name, which lets
 * definitions refer to each other in a circle. A missing target is reported while building but
 * throws only when the text is requested.
 */
#include "descrParser/PredicateDefinition.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/factory/PredicateDefinition.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/PredicateDefinition.hpp"
#include "support/Descriptions.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

// No group surrounds the element, so a `when` reference has nothing to be looked up in. That suits
// tests that read the messages or expect a refusal, not ones that ask for generated text.
std::shared_ptr<PredicateDefinition> buildDefinition(std::string const& xml) {
    auto node = testSupport::parseElement(xml, "predicate");
    auto const element = treeBinder::create<io::PredicateDefinition>(node);
    return factory::build<io::PredicateDefinition>(*element);
}

TEST(PredicateDefinitionBuilder, DefinesTheFirstEntryOfItsConditionList) {
    testSupport::StderrCapture capture;
    // For `has-when` the condition list is the reference to `q`, then `isSet a`, so the definition
    // becomes `q_P`. For `two-children` it is `isSet a`, then `isSet b`, so `a` wins. The later
    // entries are dropped without a message on stderr.
    auto const description = testSupport::buildDescription(R"(<options>
      <group name="DefFirst" exportPrefix="x">
        <option name="a" type="string"/>
        <option name="b" type="string"/>
        <predicate id="q"><isSet name="b"/></predicate>
        <predicate id="has-when" when="q"><isSet name="a"/></predicate>
        <predicate id="two-children"><isSet name="a"/><isSet name="b"/></predicate>
      </group>
    </options>)");
    EXPECT_EQ(capture.text(), "");

    auto const& definitions = description->groups.at(0)->predicates;
    ASSERT_EQ(definitions.size(), 3u);
    EXPECT_EQ(definitions[1]->name, "has-when");
    EXPECT_EQ(definitions[1]->generateAdd(), "q_P");
    // The hyphen of the id cannot stand in a Standard ML identifier, so the function is `has_when`
    // while `name` keeps `has-when`.
    EXPECT_EQ(definitions[1]->generateSml(), "        fun has_when() : bool =\n"
                                             "            q()\n"
                                             "\n");
    // Dependencies are ids of other definitions; the option `a` from the dropped child does not
    // show up.
    EXPECT_EQ(definitions[1]->dependencies(), std::vector<std::string>{"q"});
    EXPECT_EQ(definitions[2]->generateAdd(), "predicate::isSet (a_, true)");
    EXPECT_EQ(definitions[2]->label, "Predicate:two-children");
}

TEST(PredicateDefinitionBuilder, MessageKeysAreTruthValuesAndTheFirstOfEachWins) {
    using Keys = std::vector<std::pair<std::string, std::string>>;
    using Messages = std::map<bool, std::string>;
    // The overloads are a vector of pairs and not a map, because their order and repeated keys
    // decide the result.
    struct Case {
        Keys overloads;
        Messages messages;
    };
    // Keys go through the boolean reading of attributes. In the fifth case "yes" reads as false
    // and stores "Y"; "1", "True", "", blanks and "false" are false too and come too late. In the
    // second case " true" repeats the key true, so "T2" is lost.
    std::vector<Case> const cases{
        {{}, {}},
        {{{"true", "T1"}, {" true", "T2"}}, {{true, "T1"}}},
        {{{"\ttrue", "T"}, {"false", "F"}}, {{false, "F"}, {true, "T"}}},
        {{{"trueish", "T"}}, {{true, "T"}}},
        {{{"yes", "Y"}, {"1", "1"}, {"True", "T"}, {"", "E"}, {"  ", "B"}, {"false", "F"}},
         {{false, "Y"}}},
        {{{"TRUE", "U"}, {"true", "T"}}, {{false, "U"}, {true, "T"}}},
    };
    for (auto const& [overloads, messages] : cases) {
        // The `when` gives the definition the condition it needs to be built at all; its target
        // does not matter, as no text is generated.
        std::string xml = R"(<predicate id="m" when="w">)";
        for (auto const& [key, value] : overloads) {
            xml += R"(<messageOverload key=")" + key + R"(" value=")" + value + R"("/>)";
        }
        xml += "</predicate>";
        SCOPED_TRACE(xml);
        EXPECT_EQ(buildDefinition(xml)->messages, messages);
    }
}

TEST(PredicateDefinitionBuilder, DefinitionWithoutConditionIsRefusedNamingItsId) {
    try {
        // A `messageOverload` is a child element but not a condition, so it does not save the
        // definition from refusal.
        buildDefinition(
            R"(<predicate id="lonely"><messageOverload key="true" value="v"/></predicate>)");
        FAIL() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Element 'predicate' with id 'lonely' has no condition: it "
                                   "needs a 'when' attribute or a predicate child");
    }
}

TEST(PredicateDefinitionBuilder, DefinitionsReferringToEachOtherBuildAndWriteTheirTexts) {
    testSupport::StderrCapture capture;
    // `ping` refers to `pong` through `when`, and `pong` back to `ping` through a reference nested
    // in `not`.
    auto const description = testSupport::buildDescription(R"(<options>
      <group name="DefCycle" exportPrefix="x">
        <predicate id="ping" when="pong"/>
        <predicate id="pong"><not><predicate id="ping"/></not></predicate>
      </group>
    </options>)");

    auto const& definitions = description->groups.at(0)->predicates;
    EXPECT_EQ(definitions[0]->generateAdd(), "pong_P");
    EXPECT_EQ(definitions[1]->generateAdd(), "!(ping_P)");
    EXPECT_EQ(definitions[1]->generateSml(), "        fun pong() : bool =\n"
                                             "            not (ping())\n"
                                             "\n");
    // The reference is found although it is wrapped in `not`.
    EXPECT_EQ(definitions[1]->dependencies(), std::vector<std::string>{"ping"});
    // Writing a text stops at the name of the target, but this question has to follow the
    // references, and here they lead back to the start.
    EXPECT_THROW(definitions[0]->isInternal(), PredicateCycleError);
    EXPECT_EQ(capture.text(), "");
}

TEST(PredicateDefinitionBuilder, ReferencesResolveAcrossVisibleGroupsAndMissesAreReported) {
    testSupport::StderrCapture capture;
    // `has-a` is found from `DefAway` through its `dependency` on `DefHome`, while `nowhere`
    // exists in neither group.
    auto const description = testSupport::buildDescription(R"(<options>
      <group name="DefHome" exportPrefix="x">
        <option name="a" type="string"/>
        <predicate id="has-a"><isSet name="a"/></predicate>
      </group>
      <group name="DefAway" exportPrefix="y">
        <dependency name="DefHome"/>
        <predicate id="via" when="has-a"/>
        <predicate id="lost" when="nowhere"/>
      </group>
    </options>)");

    EXPECT_EQ(capture.text(), "Feature 'nowhere' not found from 'DefAway' (recurse = 1).\n");
    auto const& away = description->groups.at(1)->predicates;
    // The C++ text of a definition from another group is qualified with that group's object,
    // `DefHome_D.`; the Standard ML call below stays unqualified.
    EXPECT_EQ(away[0]->generateAdd(), "DefHome_D.has_a_P");
    EXPECT_EQ(away[0]->generateSml(), "        fun via() : bool =\n"
                                      "            has_a()\n"
                                      "\n");
    // The unresolved definition is kept in the group, so the indices of its neighbours do not
    // shift.
    EXPECT_THROW(away[1]->generateAdd(), UnresolvedReferenceError);
}

} // namespace
} // namespace veltran::options_codegen
