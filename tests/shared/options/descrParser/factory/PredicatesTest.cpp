/*
 * Checks how condition elements become predicates, and how each is written as C++, as Standard ML
 * and as display text. The table tests wrap every case in a definition, append it to a common
 * group and compare the three texts of the built result. Composites may hold further conditions,
 * so their texts are assembled from those of their operands. The last tests work on single
 * elements: one looks at the condition list shared by all these builders, the other at an empty
 * `not`.
 */
#include "descrParser/factory/Predicates.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/Not.hpp"
#include "support/Descriptions.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

// The line break and indent belong to the generated C++ text, so the expected strings must repeat
// them exactly.
std::string const joinAnd = " &\n         ";
std::string const joinOr = " |\n         ";

// One group of options a and b (strings), lang (of the group's enum Lang) and
// flag (no type, so bool), with the definitions p and q to refer to; `body`
// adds definitions.
std::string descriptionWith(std::string const& group, std::string const& body) {
    // The type of `lang` and the name of the enum are both made from the group name, for example
    // `PredLeavesLang`, and have to agree. The body comes after `p` and `q`, which therefore keep
    // the positions 0 and 1 among the predicates.
    return R"(<options><group name=")" + group + R"(" exportPrefix="x">
        <option name="a" type="string"/>
        <option name="b" type="string"/>
        <option name="lang" type=")" +
           group + R"(Lang"/>
        <option name="flag"/>
        <enum name=")" +
           group + R"(Lang"><literal value="c"/><literal value="c++" codeLiteral="CPP"/></enum>
        <predicate id="p"><isSet name="a"/></predicate>
        <predicate id="q"><isSet name="b" value="false"/></predicate>
        )" +
           body + "</group></options>";
}

// The cases are brace-initialised, so the order of these fields is the order of the strings in
// each table row.
struct Texts {
    std::string definition;
    std::string cpp;
    std::string sml;
    std::string display;
};

// Every definition after p and q, with its C++ text, Standard ML expression
// and the display text of its predicate.
void expectTexts(std::string const& group, std::vector<Texts> const& cases) {
    std::string body;
    for (auto const& texts : cases) {
        body += texts.definition + "\n";
    }
    // Capturing starts before the build, since unresolved references are reported during it, and
    // is compared after all texts have been generated.
    testSupport::StderrCapture capture;
    auto const description = testSupport::buildDescription(descriptionWith(group, body));
    auto const& definitions = description->groups.at(0)->predicates;
    // The 2 stands for `p` and `q`. A wrong count ends the function here, before `definitions[i +
    // 2]` could run past the end.
    ASSERT_EQ(definitions.size(), cases.size() + 2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].definition);
        auto const& definition = *definitions[i + 2];
        EXPECT_EQ(definition.generateAdd(), cases[i].cpp);
        // The id is put into the expected function header unchanged, so the ids in the tables must
        // be free of hyphens, which the generated name replaces by underscores.
        EXPECT_EQ(definition.generateSml(), "        fun " + definition.name +
                                                "() : bool =\n            " + cases[i].sml +
                                                "\n\n");
        // The cast streams the predicate itself, so the display text lacks the definition's id.
        EXPECT_EQ(boost::lexical_cast<std::string>(*definition.predicate), cases[i].display);
    }
    EXPECT_EQ(capture.text(), "");
}

TEST(PredicateBuilders, OptionValuePredicatesFromTheirElements) {
    // Standard ML writes a literal of an enum option as a constructor qualified by the enum's
    // name, so `c` becomes `PredLeavesLang.C`.
    std::string const lang = "PredLeavesLang";
    // `flag` is a plain boolean, so its Standard ML test is `get_flag()`, without the `isSome`
    // that the string options need. The domain "c,c++," is split at each comma and the empty piece
    // after the last one is kept, which gives three values: "c", "c++" and "".
    expectTexts(
        "PredLeaves",
        {
            {R"(<predicate id="set"><isSet name="a"/></predicate>)", "predicate::isSet (a_, true)",
             "isSome(getOption_a())", "IsSet:observe:-a(1)"},
            {R"(<predicate id="unset"><isSet name="a" value="false"/></predicate>)",
             "predicate::isSet (a_, false)", "not isSome(getOption_a())", "IsSet:observe:-a(0)"},
            // Only a text beginning with "true" expects the option set.
            {R"(<predicate id="yes"><isSet name="a" value="yes"/></predicate>)",
             "predicate::isSet (a_, false)", "not isSome(getOption_a())", "IsSet:observe:-a(0)"},
            {R"(<predicate id="blankTrue"><isSet name="a" value=" true"/></predicate>)",
             "predicate::isSet (a_, true)", "isSome(getOption_a())", "IsSet:observe:-a(1)"},
            {R"(<predicate id="flagSet"><isSet name="flag"/></predicate>)",
             "predicate::isSet (flag_, true)", "get_flag()", "IsSet:observe:-flag(1)"},
            {R"(<predicate id="isC"><hasValue name="lang" value="c"/></predicate>)",
             "predicate::hasValue (lang_, \"c\")",
             "case getOption_lang() of (SOME(" + lang + ".C)) => true | _ => false",
             "HasValue:observe:-lang c"},
            {R"(<predicate id="inC"><hasValueIn name="lang" domain="c,c++,"/></predicate>)",
             "predicate::hasValueIn (lang_, {\"c\", \"c++\", \"\"})",
             "case getOption_lang() of (SOME(" + lang + ".C | " + lang + ".C++ | " + lang +
                 ".)) => true | _ => false",
             "HasValueIn:observe:-lang c,c++,"},
            {R"(<predicate id="ref"><predicate id="q"/></predicate>)", "q_P", "q()",
             "PredicateReference:q"},
        });
}

TEST(PredicateBuilders, CompositesTakeTheirConditionListsAndNest) {
    // These are the operand texts without outer parentheses; the composite adds a pair around each
    // operand.
    std::string const isSetA = "predicate::isSet (a_, true)";
    std::string const isSetB = "predicate::isSet (b_, true)";
    // Because each operand is parenthesised, nesting keeps its grouping: `nested` gives `((A) &
    // (!(B))) | (q_P)`. The display text has no parentheses and shows the order only. An empty
    // `and` is accepted and writes empty texts, and it still counts as the condition of its
    // definition.
    expectTexts(
        "PredComposites",
        {
            // The `when` reference comes first, then the children in order.
            {R"(<predicate id="all"><and when="p"><isSet name="a"/><isSet name="b"/></and></predicate>)",
             "(p_P)" + joinAnd + "(" + isSetA + ")" + joinAnd + "(" + isSetB + ")",
             "(p()) andalso (isSome(getOption_a())) andalso (isSome(getOption_b()))",
             "PredicateReference:p & IsSet:observe:-a(1) & IsSet:observe:-b(1)"},
            {R"(<predicate id="any"><or when="q"><predicate id="p"/><isSet name="b"/></or></predicate>)",
             "(q_P)" + joinOr + "(p_P)" + joinOr + "(" + isSetB + ")",
             "(q()) orelse (p()) orelse (isSome(getOption_b()))",
             "PredicateReference:q | PredicateReference:p | IsSet:observe:-b(1)"},
            {R"(<predicate id="none"><and/></predicate>)", "", "", ""},
            // `not` keeps the first entry only: the `when` reference, else the
            // first child.
            {R"(<predicate id="notWhen"><not when="p"><isSet name="b"/></not></predicate>)",
             "!(p_P)", "not (p())", "! PredicateReference:p"},
            {R"(<predicate id="notFirst"><not><isSet name="a"/><isSet name="b"/></not></predicate>)",
             "!(" + isSetA + ")", "not (isSome(getOption_a()))", "! IsSet:observe:-a(1)"},
            {R"(<predicate id="nested"><or><and><isSet name="a"/><not><isSet name="b"/></not></and><predicate id="q"/></or></predicate>)",
             "((" + isSetA + ")" + joinAnd + "(!(" + isSetB + ")))" + joinOr + "(q_P)",
             "((isSome(getOption_a())) andalso (not (isSome(getOption_b())))) orelse (q())",
             "IsSet:observe:-a(1) & ! IsSet:observe:-b(1) | PredicateReference:q"},
        });
}

TEST(PredicateBuilders, ConditionListIsTheWhenReferenceThenEveryChildInOrder) {
    // The description is read but not built: `w`, `a` and `b` are declared nowhere, and the list
    // can be made all the same, since display texts need only the names.
    auto const root =
        testSupport::readDescription(R"(<options><group name="PredList" exportPrefix="x">
        <predicate id="d" when="w"><isSet name="a"/><hasValue name="b" value="v"/></predicate>
    </group></options>)");
    auto const& element = *root->groups.at(0)->predicates.at(0);

    std::vector<std::string> displays;
    // All three entries come back here, although a definition built from this element would keep
    // just the first.
    for (auto const& predicate : factory::buildPredicates(element)) {
        displays.push_back(boost::lexical_cast<std::string>(*predicate));
    }
    EXPECT_EQ(displays, (std::vector<std::string>{"PredicateReference:w", "IsSet:observe:-a(1)",
                                                  "HasValue:observe:-b v"}));

    // Without a `when` attribute and without children the list is empty and nothing is thrown;
    // refusing an empty list is up to the builder that needs an entry.
    io::WithPredicate const bare(io::WithPredicate_base::Attributes(boost::none));
    EXPECT_TRUE(factory::buildPredicates(bare).empty());
}

TEST(PredicateBuilders, NotWithoutConditionIsRefusedWhenBuilt) {
    // `not` needs one operand, so unlike `and` it cannot be built from an empty list. Built alone,
    // its message has no group in front.
    auto node = testSupport::parseElement("<not/>", "not");
    auto const element = treeBinder::create<io::Not>(node);
    try {
        factory::build<io::Not>(*element);
        // This returns from the test instead of throwing, so the handler below does not see it.
        FAIL() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Element 'not' has no condition: it needs a 'when' attribute "
                                   "or a predicate child");
    }
}

} // namespace
} // namespace veltran::options_codegen
