#include "descrParser/io/UnsignedShortText.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "support/DigitGrouping.hpp"
#include "support/TreeText.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <boost/optional/optional_io.hpp>
#include <boost/property_tree/ptree.hpp>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using boost::property_tree::ptree;
using treeBinder::detail::getAttribute;
using treeBinder::detail::readUnsignedShort;

// How the global locale writes numbers: the classic locale, or the classic
// one with a digit grouping of its own.
struct Numbers {
    std::string name;
    bool classic;
    std::string grouping;
    char separator;
};

Numbers const classic{"classic", true, "", '\0'};
Numbers const commaThrees{"',' in threes", false, "\3", ','};
Numbers const xTwosThenThrees{"'x' by two, then three", false, "\2\3", 'x'};
Numbers const xThreesThenTwos{"'x' by three, then two", false, "\3\2", 'x'};
Numbers const commaUnlimited{"',' in groups of CHAR_MAX", false, std::string(1, CHAR_MAX), ','};
Numbers const commaThreeThenUnlimited{"',' by three, then CHAR_MAX", false,
                                      std::string{'\3', CHAR_MAX}, ','};
Numbers const zeroSingles{"'0' by one", false, "\1", '0'};
Numbers const minusSingles{"'-' by one", false, "\1", '-'};
Numbers const commaUngrouped{"',' without grouping", false, "", ','};
Numbers const commaNegativeGroup{"',' by a negative group", false, std::string(1, '\xff'), ','};
Numbers const xTwoThenNone{"'x' by two, then by none", false, std::string("\2\0", 2), 'x'};

// Runs `check` with the global locale of `numbers`, restoring it after.
template <class Check> void under(Numbers const& numbers, Check const& check) {
    SCOPED_TRACE("numbers " + numbers.name);
    std::unique_ptr<testSupport::GlobalDigitGrouping> grouping;
    if (!numbers.classic) {
        grouping =
            std::make_unique<testSupport::GlobalDigitGrouping>(numbers.grouping, numbers.separator);
    }
    check();
}

// Boost computes a character's place value before it checks that it is a
// digit; for a character below '0' that overflows a signed integer once the
// place passes the fifth. Texts whose characters below '0', but a leading
// sign, all stand among the last five are safe to give it.
bool safeForBoost(std::string const& text) {
    std::size_t const begin = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    for (std::size_t at = begin; at + 5 < text.size(); ++at) {
        if (text[at] < '0') {
            return false;
        }
    }
    return true;
}

boost::optional<unsigned short> boostReading(std::string const& text) {
    unsigned short value = 0;
    if (!boost::conversion::try_lexical_convert(text, value)) {
        return boost::none;
    }
    return value;
}

ptree elementWithLevel(std::string const& text) {
    ptree node;
    node.put_child("<xmlattr>.level", ptree(text));
    node.put_child("c", ptree());
    return node;
}

TEST(UnsignedShortText, ReadsTheNumberFormsOfEachLocale) {
    struct Case {
        Numbers const& numbers;
        std::string text;
        boost::optional<unsigned short> expected;
    };
    auto const none = boost::none;
    std::vector<Case> const cases{
        {classic, "0", 0},
        {classic, "+5", 5},
        {classic, "007", 7},
        {classic, "65535", 65535},
        {classic, "-1", 65535},
        {classic, "-0", 0},
        {classic, "-65535", 1},
        {classic, "0000065535", 65535},
        {classic, "65536", none},
        {classic, "abc", none},
        {classic, "", none},
        {classic, "+", none},
        {classic, "-", none},
        {classic, " 5", none},
        {classic, "5 ", none},
        {classic, "+-1", none},
        {classic, "1,000", none},
        {classic, "/00000", none},
        {commaThrees, "12,345", 12345},
        {commaThrees, "12345", 12345},
        {commaThrees, "65,535", 65535},
        {commaThrees, "1,000", 1000},
        {commaThrees, "999", 999},
        {commaThrees, "+1,000", 1000},
        {commaThrees, "-1,000", 64536},
        {commaThrees, "0,000,001", 1},
        {commaThrees, "65,536", none},
        {commaThrees, ",123", none},
        {commaThrees, "-,123", none},
        {commaThrees, "1,23", none},
        {commaThrees, "12,34,5", none},
        {commaThrees, "1,0000", none},
        {commaThrees, "1,,000", none},
        {commaThrees, "1,000,", none},
        {commaThrees, "1 000", none},
        {commaThrees, "/00,000", none},
        {xTwosThenThrees, "123x45", 12345},
        {xTwosThenThrees, "655x35", 65535},
        {xTwosThenThrees, "10x00", 1000},
        {xTwosThenThrees, "9x99", 999},
        {xTwosThenThrees, "1x000", none},
        {xTwosThenThrees, "12x345", none},
        {xThreesThenTwos, "12x345", 12345},
        {xThreesThenTwos, "65x535", 65535},
        {xThreesThenTwos, "0x00x001", 1},
        {xThreesThenTwos, "123x45", none},
        {xThreesThenTwos, "1x00x000", none},
        {commaUnlimited, "12345", 12345},
        {commaUnlimited, "12,345", none},
        {commaThreeThenUnlimited, "65,535", 65535},
        {commaThreeThenUnlimited, "0065,535", 65535},
        {commaThreeThenUnlimited, "1,2,345", none},
        {commaUngrouped, "12345", 12345},
        {commaUngrouped, "12,345", none},
        {commaNegativeGroup, "12,345", none},
        {xTwoThenNone, "123x45", 12345},
        {xTwoThenNone, "1xx23", 123},
        {zeroSingles, "10000", 100},
        {minusSingles, "-1-0-0", 65436},
    };
    for (auto const& [numbers, text, expected] : cases) {
        under(numbers, [&text = text, &expected = expected] {
            SCOPED_TRACE("text '" + text + "'");
            EXPECT_EQ(readUnsignedShort(text), expected);
            if (safeForBoost(text)) {
                EXPECT_EQ(boostReading(text), expected);
            }

            ptree node = elementWithLevel(text);
            ptree const before = node;
            if (expected) {
                EXPECT_EQ(getAttribute<unsigned short>("level", node), *expected);
                EXPECT_EQ(testSupport::treeText(node), "c = \"\"\n");
            } else {
                try {
                    getAttribute<unsigned short>("level", node);
                    ADD_FAILURE() << "nothing raised";
                } catch (boost::bad_lexical_cast const& error) {
                    EXPECT_EQ(error.source_type(), typeid(std::string));
                    EXPECT_EQ(error.target_type(), typeid(unsigned short));
                }
                EXPECT_EQ(node, before);
            }
        });
    }
}

// Every text over `alphabet` of a length in [shortest, longest].
std::vector<std::string> textsOver(std::string const& alphabet, std::size_t shortest,
                                   std::size_t longest) {
    std::vector<std::string> texts;
    std::vector<std::string> ofLength{""};
    for (std::size_t length = 0; length <= longest; ++length) {
        if (length >= shortest) {
            texts.insert(texts.end(), ofLength.begin(), ofLength.end());
        }
        std::vector<std::string> longer;
        for (auto const& text : ofLength) {
            for (char c : alphabet) {
                longer.push_back(text + c);
            }
        }
        ofLength = std::move(longer);
    }
    return texts;
}

// Whatever Boost accepts under a locale, and the value it gives, the reading
// gives, over every short text of digits, separators, signs and blanks, and
// longer texts of digits and separators, wherever Boost is safe.
TEST(UnsignedShortText, ReadsAsBoostReadsUnderEveryLocale) {
    auto texts = textsOver("0169,x+- \xe9", 0, 5);
    for (auto const& text : textsOver("016x,", 6, 7)) {
        if (safeForBoost(text)) {
            texts.push_back(text);
        }
    }
    for (auto const& numbers : {classic, commaThrees, xTwosThenThrees, xThreesThenTwos,
                                commaUnlimited, commaThreeThenUnlimited, zeroSingles, minusSingles,
                                commaUngrouped, commaNegativeGroup, xTwoThenNone}) {
        under(numbers, [&] {
            std::size_t accepted = 0;
            std::size_t differing = 0;
            for (auto const& text : texts) {
                auto const expected = boostReading(text);
                accepted += expected ? 1 : 0;
                if (readUnsignedShort(text) != expected && ++differing <= 10) {
                    ADD_FAILURE() << "text '" << text << "': Boost reads " << expected
                                  << ", the reading " << readUnsignedShort(text);
                }
            }
            EXPECT_EQ(differing, 0u);
            // The set holds texts of both outcomes under every locale.
            EXPECT_GT(accepted, 1000u);
            EXPECT_GT(texts.size() - accepted, 1000u);
        });
    }
}

} // namespace
