/*
 * Checks the predicate that negates a single operand. It adds its own text and header around what
 * the operand supplies, and passes plugging and questions about dependencies or the internal flag
 * on to it. Real predicates show the generated C++ text, while a probe predicate records the calls
 * it gets and shows what is merely passed through. A missing operand is refused on construction,
 * so the other methods can count on having one.
 */
#include "descrParser/Not.hpp"

#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/PredicateReference.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using testSupport::predicateHeader;
using Operands = std::vector<std::shared_ptr<Predicate>>;

TEST(Not, WrapsTheOperandsTexts) {
    GroupParts parts;
    parts.options = {makeOption("a"), makeOption("b")};
    auto const group = makeGroup("NotTextGroup", parts);
    group->plugFeatures<Feature>();
    auto const isSet = std::make_shared<IsSet>("a", true);
    auto const hasValue = std::make_shared<HasValue>("b", "x");

    struct Case {
        std::shared_ptr<Predicate> operand;
        std::string prefix;
        std::string cpp;
        std::string display;
    };
    // The prefix reaches the option paths inside the operand. The C++ text always puts parentheses
    // around the operand, but the display text does not: the negated conjunction reads "!
    // IsSet:observe:-a(1) & HasValue:observe:-b x", with no sign of the grouping.
    Case const cases[] = {
        {isSet, "", "!(predicate::isSet (a_, true))", "! IsSet:observe:-a(1)"},
        {isSet, "desc.", "!(predicate::isSet (desc.a_, true))", "! IsSet:observe:-a(1)"},
        {std::make_shared<And>(Operands{isSet, hasValue}), "",
         "!((predicate::isSet (a_, true)) &\n         (predicate::hasValue (b_, \"x\")))",
         "! IsSet:observe:-a(1) & HasValue:observe:-b x"},
        {std::make_shared<Not>(isSet), "", "!(!(predicate::isSet (a_, true)))",
         "! ! IsSet:observe:-a(1)"},
    };
    for (auto const& testCase : cases) {
        Not predicate(testCase.operand);
        // Plugging the outer predicate must plug the operand as well, since nothing here does so
        // directly and the path a_ needs a resolved option.
        predicate.setFeatures(group.get());
        EXPECT_EQ(predicate.generateCpp(group.get(), testCase.prefix), testCase.cpp);
        EXPECT_EQ(boost::lexical_cast<std::string>(predicate), testCase.display);
    }
}

TEST(Not, SmlTextNegatesTheParenthesisedOperand) {
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    EXPECT_EQ(Not(probe).generateSml(), "not (probe)");
    // One probe can serve as both operands. The conjunction adds parentheses around each of them,
    // and the negation another pair around the whole.
    EXPECT_EQ(Not(std::make_shared<And>(Operands{probe, probe})).generateSml(),
              "not ((probe) andalso (probe))");
}

TEST(Not, HeadersAreTheOwnOneThenTheOperands) {
    auto const isSet = std::make_shared<IsSet>("a", true);
    auto const hasValue = std::make_shared<HasValue>("b", "x");
    struct Case {
        std::shared_ptr<Predicate> operand;
        std::vector<std::string> headers;
    };
    // The operand's list is appended as it is, with repeats: the conjunction names its own header
    // both before and after those of its operands. A reference to a named predicate adds no
    // header.
    Case const cases[] = {
        {isSet, {predicateHeader("Not"), predicateHeader("IsSet")}},
        {std::make_shared<PredicateReference>("p"), {predicateHeader("Not")}},
        {std::make_shared<And>(Operands{isSet, hasValue}),
         {predicateHeader("Not"), predicateHeader("And"), predicateHeader("IsSet"),
          predicateHeader("HasValue"), predicateHeader("And")}},
    };
    for (auto const& testCase : cases) {
        // The list is the same for both languages and can be asked for without plugging.
        for (auto language : {generation::Cpp, generation::Sml}) {
            EXPECT_EQ(testSupport::expandAll(
                          Not(testCase.operand).dependencyRules(GenerationConfig{language})),
                      testCase.headers);
        }
    }
    EXPECT_EQ(Not(isSet).className(), "Not");
}

TEST(Not, AnswersGraphDefinitionsAndInternalFlagByItsOperand) {
    auto const hidden = makeOption("hidden");
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden};
    auto const group = makeGroup("NotOperandGroup", parts);
    auto const probe = std::make_shared<testSupport::ProbePredicate>();
    // The probe depends on an internal option but is not internal itself, which separates the two
    // answers: the flag must come from the operand, not from the options it depends on.
    probe->dependency = hidden;

    Not onProbe(probe);
    Not onHidden(std::make_shared<IsSet>("hidden", true));
    onProbe.setFeatures(group.get());
    onHidden.setFeatures(group.get());

    // Exactly one entry, so plugging is passed on once and with the same group.
    EXPECT_EQ(probe->pluggedInto, (std::vector<Group const*>{group.get()}));
    EXPECT_FALSE(onProbe.isInternal());
    EXPECT_TRUE(onHidden.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    onProbe.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{hidden}));
    // These are the names of referenced predicates, unlike the options listed by
    // graphDependencies. An operand that refers to an option, as below, gives none.
    EXPECT_EQ(Not(std::make_shared<PredicateReference>("p")).dependencies(),
              (std::vector<std::string>{"p"}));
    EXPECT_TRUE(onHidden.dependencies().empty());
}

TEST(Not, RefusesAMissingOperand) {
    try {
        // The constructor throws, so no negation without an operand can exist.
        Not(nullptr);
        FAIL() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Predicate 'Not' has no operand.");
    }
}

} // namespace
} // namespace veltran::options_codegen
