/*
 * Checks how And and Or build their results from their operands: the C++ and SML expressions, the
 * display text, the header lists and the names they depend on. A composite asks each operand for
 * its part and joins the parts, so nested composites repeat the same steps at each level. Leaves
 * that name an option must first be bound with setFeatures, which the composite hands down to its
 * operands; the tests do this before they generate code from such leaves or ask whether a
 * predicate is internal. Display, header lists and definition names are read without that step.
 */
#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using testSupport::predicateHeader;
using Operands = std::vector<std::shared_ptr<Predicate>>;

// The operator ends its line and the next operand starts after a fixed indent. The indent does not
// grow with nesting, so the same constant fits inner and outer composites.
std::string const joinAnd = " &\n         ";
std::string const joinOr = " |\n         ";

// A group with the options a, b and c, plugged, for the texts of its own code.
class CompositeTexts : public ::testing::Test {
protected:
    void SetUp() override {
        GroupParts parts;
        parts.options = {makeOption("a"), makeOption("b"), makeOption("c")};
        // Named after the test, as group names are process-wide.
        group = makeGroup(std::string("Composite") +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                          parts);
        group->plugFeatures<Feature>();
    }

    // The cases of a test share these leaves, which works because each case binds them to the same
    // group. The test framework builds a new fixture for each test, so a binding does not carry
    // over to the next one.
    std::shared_ptr<Predicate> isSetA = std::make_shared<IsSet>("a", true);
    std::shared_ptr<Predicate> hasValueB = std::make_shared<HasValue>("b", "x");
    std::shared_ptr<Predicate> isSetC = std::make_shared<IsSet>("c", false);
    // The short form a_ is expected when the code is generated for the group that owns the option.
    std::string const cppA = "predicate::isSet (a_, true)";
    std::string const cppB = "predicate::hasValue (b_, \"x\")";
    std::string const cppC = "predicate::isSet (c_, false)";
    std::shared_ptr<Group> group;
};

TEST_F(CompositeTexts, CppTextParenthesisesOperandsAndBreaksAfterEachOperator) {
    struct Case {
        std::shared_ptr<Predicate> predicate;
        std::string cpp;
    };
    // An empty composite gives an empty text, and a single operand is still put in parentheses
    // although no operator follows. In the nested cases the outer composite wraps the finished
    // inner text once more, which gives the double parentheses.
    Case const cases[] = {
        {std::make_shared<And>(Operands{}), ""},
        {std::make_shared<Or>(Operands{}), ""},
        {std::make_shared<And>(Operands{isSetA}), "(" + cppA + ")"},
        {std::make_shared<Or>(Operands{isSetA}), "(" + cppA + ")"},
        {std::make_shared<And>(Operands{isSetA, hasValueB}),
         "(" + cppA + ")" + joinAnd + "(" + cppB + ")"},
        {std::make_shared<Or>(Operands{isSetA, hasValueB, isSetC}),
         "(" + cppA + ")" + joinOr + "(" + cppB + ")" + joinOr + "(" + cppC + ")"},
        // Inner line breaks stay as the inner composite wrote them.
        {std::make_shared<Or>(Operands{std::make_shared<And>(Operands{isSetA, hasValueB}), isSetC}),
         "((" + cppA + ")" + joinAnd + "(" + cppB + "))" + joinOr + "(" + cppC + ")"},
        {std::make_shared<And>(Operands{isSetA, std::make_shared<Or>(Operands{hasValueB, isSetC})}),
         "(" + cppA + ")" + joinAnd + "((" + cppB + ")" + joinOr + "(" + cppC + "))"},
    };
    for (auto const& testCase : cases) {
        // Binding comes first, since the leaf's text is made from the option found in the group.
        testCase.predicate->setFeatures(group.get());
        EXPECT_EQ(testCase.predicate->generateCpp(group.get(), ""), testCase.cpp);
    }
}

TEST_F(CompositeTexts, HandsGroupAndPrefixToEveryOperand) {
    // Serves just as the place the code is generated for; the options stay in the fixture's group,
    // so they have to be reached by a path.
    auto const other = makeGroup("CompositeOtherGroup");
    And predicate(Operands{isSetA, std::make_shared<Or>(Operands{hasValueB})});
    predicate.setFeatures(group.get());
    // The middle part is the fixture's group name, "Composite" followed by the name of this test.
    // Renaming the test therefore changes the expected path.
    std::string const path = "d.CompositeHandsGroupAndPrefixToEveryOperand_D.";
    // The inner Or has one operand and adds its own parentheses to those of the And, hence the
    // double pair around hasValue.
    EXPECT_EQ(predicate.generateCpp(other.get(), "d."),
              "(predicate::isSet (" + path + "get_a(), true))" + joinAnd +
                  "((predicate::hasValue (" + path + "get_b(), \"x\")))");
}

TEST_F(CompositeTexts, DisplayJoinsOperandsByTheCppOperatorWithoutParentheses) {
    struct Case {
        std::shared_ptr<Predicate> predicate;
        std::string display;
    };
    // The flag of IsSet shows as 1 or 0. Because nesting leaves no mark, the last case reads like
    // a flat chain, and the display text does not tell how the operands were grouped.
    Case const cases[] = {
        {std::make_shared<And>(Operands{}), ""},
        {std::make_shared<And>(Operands{isSetA}), "IsSet:observe:-a(1)"},
        {std::make_shared<And>(Operands{isSetA, hasValueB}),
         "IsSet:observe:-a(1) & HasValue:observe:-b x"},
        {std::make_shared<Or>(Operands{std::make_shared<And>(Operands{isSetA, hasValueB}), isSetC}),
         "IsSet:observe:-a(1) & HasValue:observe:-b x | IsSet:observe:-c(0)"},
    };
    for (auto const& testCase : cases) {
        EXPECT_EQ(boost::lexical_cast<std::string>(*testCase.predicate), testCase.display);
    }
}

TEST(CompositePredicate, SmlTextJoinsParenthesisedOperandsOnOneLine) {
    // The probe's SML text is "probe" and needs no option, so these cases run without a group or a
    // binding. One object may also stand as several operands.
    auto const left = std::make_shared<testSupport::ProbePredicate>();
    struct Case {
        std::shared_ptr<Predicate> predicate;
        std::string sml;
    };
    Case const cases[] = {
        {std::make_shared<And>(Operands{}), ""},
        {std::make_shared<Or>(Operands{left}), "(probe)"},
        {std::make_shared<And>(Operands{left, left}), "(probe) andalso (probe)"},
        {std::make_shared<Or>(Operands{std::make_shared<And>(Operands{left, left}), left}),
         "((probe) andalso (probe)) orelse (probe)"},
    };
    for (auto const& testCase : cases) {
        EXPECT_EQ(testCase.predicate->generateSml(), testCase.sml);
    }
}

TEST(CompositePredicate, SmlTextNestsTheOperandsTexts) {
    // Made before the options are linked, because option b names this enumeration as its type.
    auto const valueType = testSupport::makeEnum("CompositeSmlType");
    GroupParts parts;
    parts.options = {makeOption("a", std::string("File")),
                     makeOption("b", std::string("CompositeSmlType"))};
    for (auto const& option : parts.options) {
        option->link();
    }
    auto const group = makeGroup("CompositeSmlGroup", parts);
    auto const isSet = std::make_shared<IsSet>("a", true);
    auto const hasValue = std::make_shared<HasValue>("b", "x");
    // The value "x" of the enumeration appears in smlB as the constructor X, qualified with the
    // type's name.
    std::string const smlA = "isSome(getOption_a())";
    std::string const smlB =
        "case getOption_b() of (SOME(CompositeSmlType.X)) => true | _ => false";

    And conjunction(Operands{isSet, hasValue});
    // Each level adds its own parentheses: Not writes "not (...)" and the Or wraps that, while the
    // And with one operand wraps smlB before the Or wraps it again.
    Or nested(Operands{std::make_shared<Not>(isSet), std::make_shared<And>(Operands{hasValue})});
    conjunction.setFeatures(group.get());
    nested.setFeatures(group.get());
    EXPECT_EQ(conjunction.generateSml(), "(" + smlA + ") andalso (" + smlB + ")");
    EXPECT_EQ(nested.generateSml(), "(not (" + smlA + ")) orelse ((" + smlB + "))");
}

TEST(CompositePredicate, HeadersFramePerOperandListsWithTheOwnHeaderTwice) {
    struct Case {
        std::shared_ptr<Predicate> predicate;
        std::vector<std::string> headers;
    };
    auto const isSet = std::make_shared<IsSet>("a", true);
    auto const hasValue = std::make_shared<HasValue>("b", "x");
    // An empty And still lists its header twice. In the last case the Or frames three operand
    // lists: And, IsSet, And from the first, Not, HasValueIn from the second, and nothing from the
    // reference.
    Case const cases[] = {
        {std::make_shared<And>(Operands{}), {predicateHeader("And"), predicateHeader("And")}},
        {std::make_shared<And>(Operands{isSet, hasValue}),
         {predicateHeader("And"), predicateHeader("IsSet"), predicateHeader("HasValue"),
          predicateHeader("And")}},
        {std::make_shared<Or>(
             Operands{std::make_shared<And>(Operands{isSet}),
                      std::make_shared<Not>(std::make_shared<HasValueIn>("c", "1,2")),
                      std::make_shared<PredicateReference>("p")}),
         {predicateHeader("Or"), predicateHeader("And"), predicateHeader("IsSet"),
          predicateHeader("And"), predicateHeader("Not"), predicateHeader("HasValueIn"),
          predicateHeader("Or")}},
    };
    for (auto const& testCase : cases) {
        // The lists hold C++ headers, and they must be the same whichever language is being
        // generated.
        for (auto language : {generation::Cpp, generation::Sml}) {
            EXPECT_EQ(testSupport::expandAll(
                          testCase.predicate->dependencyRules(GenerationConfig{language})),
                      testCase.headers);
        }
    }
}

TEST(CompositePredicate, NamesAndOperatorsOfAndAndOr) {
    And const conjunction(Operands{});
    Or const disjunction(Operands{});
    EXPECT_EQ(conjunction.className(), "And");
    // The single & and | are expected, not && and ||; the C++ and display texts are joined with
    // them.
    EXPECT_EQ(conjunction.cppOperator(), "&");
    EXPECT_EQ(conjunction.smlOperator(), "andalso");
    EXPECT_EQ(disjunction.className(), "Or");
    EXPECT_EQ(disjunction.cppOperator(), "|");
    EXPECT_EQ(disjunction.smlOperator(), "orelse");
}

TEST(CompositePredicate, DefinitionNamesOfAllOperandsInOrderWithRepeats) {
    auto const p = std::make_shared<PredicateReference>("p");
    Or const predicate(
        Operands{p, std::make_shared<IsSet>("a", true),
                 std::make_shared<And>(Operands{std::make_shared<PredicateReference>("q"), p})});
    // Just the references contribute, so IsSet on "a" adds nothing. Operands are visited depth
    // first and repeats are kept: p, then q and p from the inner And.
    EXPECT_EQ(predicate.dependencies(), (std::vector<std::string>{"p", "q", "p"}));
    EXPECT_TRUE(And(Operands{}).dependencies().empty());
}

TEST(CompositePredicate, IsInternalWhenAnyOperandIsDeepDown) {
    auto const hidden = makeOption("hidden");
    // The flag sits on the option, not on the predicate, so a predicate can report it after it has
    // been bound to that option.
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden, makeOption("plain")};
    auto const group = makeGroup("CompositeInternalGroup", parts);
    auto const plain = std::make_shared<IsSet>("plain", true);
    auto const internal = std::make_shared<HasValue>("hidden", "v");

    And empty(Operands{});
    And allPlain(Operands{plain, plain});
    Or deep(Operands{plain, std::make_shared<And>(Operands{plain, internal})});
    // The list type is spelled out because the three pointers have different types, from which a
    // braced list could not deduce a common one.
    for (Predicate* predicate : std::initializer_list<Predicate*>{&empty, &allPlain, &deep}) {
        predicate->setFeatures(group.get());
    }
    EXPECT_FALSE(empty.isInternal());
    EXPECT_FALSE(allPlain.isInternal());
    EXPECT_TRUE(deep.isInternal());
}

TEST(CompositePredicate, PlugsEveryLeafAndCollectsTheirGraphEntriesInOrder) {
    auto const b = makeOption("b");
    GroupParts parts;
    parts.options = {b};
    auto const group = makeGroup("CompositePlugGroup", parts);
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    And predicate(
        Operands{std::make_shared<IsSet>("missing-1", true),
                 std::make_shared<Or>(Operands{probe, std::make_shared<HasValue>("b", "x")}),
                 std::make_shared<HasValueIn>("missing-2", "x")});

    // Started after the group is built, so the text holds just the messages of the binding.
    testSupport::StderrCapture capture;
    predicate.setFeatures(group.get());

    // A missing option is reported but does not stop the binding: the probe and option b, which
    // come after "missing-1", are still reached.
    EXPECT_EQ(capture.text(),
              "Feature 'missing-1' not found from 'CompositePlugGroup' (recurse = 1).\n"
              "Feature 'missing-2' not found from 'CompositePlugGroup' (recurse = 1).\n");
    EXPECT_EQ(probe->pluggedInto, (std::vector<Group const*>{group.get()}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    predicate.graphDependencies(dependencies);
    // Four leaves give four entries, with null for the two missing options and for the probe, so a
    // reader of this list must expect null pointers.
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{nullptr, nullptr, b, nullptr}));
}

TEST(CompositePredicate, AnOperandThatCannotBeDisplayedFailsTheDisplay) {
    auto const broken = std::make_shared<testSupport::ProbePredicate>();
    broken->failDisplay = true;
    // The broken operand comes second, so the failure must survive after a first operand has
    // already been written. Boost reports a failed stream output as bad_lexical_cast.
    Or const predicate(Operands{std::make_shared<testSupport::ProbePredicate>(), broken});
    EXPECT_THROW(boost::lexical_cast<std::string>(predicate), boost::bad_lexical_cast);
}

TEST(CompositePredicate, RefusesAMissingOperand) {
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    try {
        And(Operands{probe, nullptr});
        FAIL() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        // The position counts from 1, so the null at index 1 is reported as operand 2. The check
        // happens during construction, and no composite with a null operand comes into being.
        EXPECT_STREQ(error.what(), "Operand 2 of a composite predicate is missing.");
    }
    EXPECT_THROW(Or(Operands{nullptr}), IncompleteElementError);
}

} // namespace
} // namespace veltran::options_codegen
