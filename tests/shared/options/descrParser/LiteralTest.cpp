/*
 * Pins how the text of an enum literal becomes its form in generated code. The derivation is
 * checked alone first, then through the constructor, which either derives the code form or takes a
 * given one and reports bad characters on stderr instead of throwing. A code prefix can be added
 * afterwards and is not checked again.
 */
#include "descrParser/Literal.hpp"

#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

TEST(MakeCodeLiteral, UnderscoresSeparatorsAndUpperCases) {
    struct Case {
        std::string value;
        std::string codeLiteral;
    };
    Case const cases[] = {
        {"c99", "C99"}, {"gnu-99.x", "GNU_99_X"}, {"a b", "A B"}, {"c++", "C++"},
        {"", ""},       {"x_1/-.", "X_1/__"},
    };
    // Only '-' and '.' become '_'; '/', '+' and blanks stay. So "x_1/-." gives "X_1/__".
    for (auto const& testCase : cases) {
        EXPECT_EQ(makeCodeLiteral(testCase.value), testCase.codeLiteral) << testCase.value;
    }
}

TEST(Literal, CodeLiteralIsDerivedOrGivenAndCheckedBeforeAnyPrefix) {
    struct Case {
        std::string value;
        boost::optional<std::string> given;
        boost::optional<std::string> prefix;
        std::string codeLiteral;
        std::string report;
    };
    // A given code literal is kept as it is, without upper-casing. A '-' in it passes, while '+'
    // and '/' are reported but still kept.
    Case const cases[] = {
        {"c++", boost::none, boost::none, "C++", "Bad enum literal: 'C++'.\n"},
        {"c++", std::string("CPP"), boost::none, "CPP", ""},
        {"a/b", boost::none, boost::none, "A/B", "Bad enum literal: 'A/B'.\n"},
        {"x.y-z", boost::none, boost::none, "X_Y_Z", ""},
        {"v", std::string("lower-case"), boost::none, "lower-case", ""},
        {"v", std::string("a+b"), boost::none, "a+b", "Bad enum literal: 'a+b'.\n"},
        {"+x", boost::none, std::string("P_"), "P_+X", "Bad enum literal: '+X'.\n"},
        {"x", boost::none, std::string("p+/"), "p+/X", ""},
        {"", boost::none, boost::none, "", ""},
    };
    for (auto const& testCase : cases) {
        SCOPED_TRACE(testCase.value);
        // The check runs inside the constructor, so the capture has to exist before the literal
        // does. That is also why "+x" is reported as '+X' without its later prefix "P_".
        testSupport::StderrCapture capture;
        Literal literal(testCase.value, testCase.given, false, {}, {});
        if (testCase.prefix) {
            literal.addCodePrefix(*testCase.prefix);
        }
        EXPECT_EQ(literal.codeLiteral, testCase.codeLiteral);
        EXPECT_EQ(literal.value, testCase.value);
        EXPECT_EQ(capture.text(), testCase.report);
    }
}

TEST(Literal, KeepsItsFlagAndLists) {
    Literal const literal("v", boost::none, true, {"c1", "c2"}, {"alt"});
    EXPECT_TRUE(literal.unofficial);
    EXPECT_EQ(literal.comments, (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(literal.alternativeStrings, (std::vector<std::string>{"alt"}));
}

} // namespace
} // namespace veltran::options_codegen
