/*
 * Checks the helpers that split comma lists and turn option names into identifiers, both of which
 * leave unusual characters and blanks untouched.
 */
#include "descrParser/Names.hpp"

#include "descrParser/CommaList.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

TEST(SplitAtCommas, SplitsAtEveryCommaWithoutMergingOrTrimming) {
    struct Case {
        std::string text;
        std::vector<std::string> items;
    };
    // The number of items is always one more than the number of commas, so ",a," gives three and
    // an empty text gives one empty item, not an empty list.
    Case const cases[] = {
        {"a", {"a"}},           {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}},
        {",a,", {"", "a", ""}}, {"", {""}},          {" a , b", {" a ", " b"}},
    };
    for (auto const& testCase : cases) {
        EXPECT_EQ(splitAtCommas(testCase.text), testCase.items) << testCase.text;
    }
}

TEST(GeneratedNames, PrimaryNameAndIdentifierForm) {
    struct Case {
        std::string name;
        std::string primary;
        std::string varName;
    };
    // The primary name ends at the first comma, which leaves ",x" with an empty one. The
    // identifier form starts from it and turns '-' and '.' into '_', so "a-b,c-d" gives "a_b", but
    // ' ', '+' and '/' stay.
    Case const cases[] = {
        {"opt-name.sub", "opt-name.sub", "opt_name_sub"},
        {"a-b,c-d", "a-b", "a_b"},
        {"a b", "a b", "a b"},
        {",x", "", ""},
        {"", "", ""},
        {"x,", "x", "x"},
        {"A+b/c_d", "A+b/c_d", "A+b/c_d"},
    };
    for (auto const& testCase : cases) {
        EXPECT_EQ(primaryName(testCase.name), testCase.primary) << testCase.name;
        EXPECT_EQ(toVarName(testCase.name), testCase.varName) << testCase.name;
    }
}

} // namespace
} // namespace veltran::options_codegen
