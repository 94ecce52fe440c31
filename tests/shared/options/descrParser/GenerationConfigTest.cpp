/*
 * Checks how GenerationConfig turns an option's name into member names of the generated code, and
 * which language value counts as C++. One table drives both the description and the factory
 * functions, so the two sides must give the same names.
 */
#include "descrParser/GenerationConfig.hpp"

#include "support/ModelHelpers.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

TEST(GenerationConfig, NamesTheGeneratedMembersOfAnOption) {
    struct Case {
        std::string optionName;
        std::string accessor;
        std::string attribute;
    };
    // The text before the first comma counts, with '-' and '.' turned into '_': "out-file,o" gives
    // out_file. With nothing before the comma, as in ",x", just the fixed parts of each name
    // remain.
    Case const cases[] = {
        {"out-file,o", "get_out_file", "out_file_"},
        {"a.b", "get_a_b", "a_b_"},
        {",x", "get_", "_"},
    };
    for (auto const& testCase : cases) {
        auto const option = testSupport::makeOption(testCase.optionName);
        EXPECT_EQ(GenerationConfig::descriptionAccessorName(*option), testCase.accessor);
        EXPECT_EQ(GenerationConfig::factoryAccessorName(*option), testCase.accessor);
        EXPECT_EQ(GenerationConfig::descriptionAttributeName(*option), testCase.attribute);
        EXPECT_EQ(GenerationConfig::factoryAttributeName(*option), testCase.attribute);
    }
    EXPECT_EQ(GenerationConfig::optionGetterName("out-file"), "getOption_out_file");
    EXPECT_EQ(GenerationConfig::optionGetterName("a-b,c"), "getOption_a_b");
}

TEST(GenerationConfig, OnlyLanguageZeroIsCpp) {
    EXPECT_TRUE(targetsCpp(GenerationConfig{generation::TargetLanguageEnum(0)}));
    EXPECT_FALSE(targetsCpp(GenerationConfig{generation::TargetLanguageEnum(1)}));
    EXPECT_FALSE(targetsCpp(GenerationConfig{generation::TargetLanguageEnum(2)}));
    // Bit 40 lies above the low 32 bits, so a value narrowed to 32 bits would become 0 and pass
    // for C++.
    EXPECT_FALSE(targetsCpp(GenerationConfig{generation::TargetLanguageEnum(1ull << 40)}));
    static_assert(sizeof(generation::TargetLanguageEnum) == 8);
}

} // namespace
} // namespace veltran::options_codegen
