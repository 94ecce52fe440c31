#include "descrParser/io/UnsignedShortText.hpp"

#include <cstddef>
#include <locale>

namespace treeBinder::detail {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a number taken from its last one leftwards, with Boost's
// place values and overflow rule, except that a character is known to be a
// digit before its place value is computed: Boost computes it first, which
// overflows a signed integer on some texts (such as "/00000").
class Digits {
public:
    explicit Digits(char last) : value(static_cast<unsigned short>(last - '0')) {}

    // Takes `c` as the digit left of those taken so far; false when it is
    // not a digit or the number would exceed 65535. Zeros are taken at any
    // place.
    bool takeNext(char c) {
        overflowed = overflowed || maximum / 10 < multiplier;
        multiplier = static_cast<unsigned short>(multiplier * 10);
        if (!isDigit(c)) {
            return false;
        }
        auto const digit = static_cast<unsigned short>(c - '0');
        if (digit == 0) {
            return true;
        }
        if (overflowed || maximum / digit < multiplier) {
            return false;
        }
        auto const placed = static_cast<unsigned short>(multiplier * digit);
        if (maximum - placed < value) {
            return false;
        }
        value = static_cast<unsigned short>(value + placed);
        return true;
    }

    unsigned short value;

private:
    static constexpr unsigned short maximum = 65535;
    // The place value of the digit taken last, modulo 65536 once it has
    // passed the largest place a number can use.
    unsigned short multiplier = 1;
    bool overflowed = false;
};

// Takes the characters of `text` before position `end` as digits, from the
// last one leftwards.
bool takeDigits(Digits& digits, std::string const& text, std::size_t begin, std::size_t end) {
    for (std::size_t at = end; at > begin; --at) {
        if (!digits.takeNext(text[at - 1])) {
            return false;
        }
    }
    return true;
}

// Takes the characters before position `end` with the digit grouping of
// `punctuation`, as Boost does. A separator is expected wherever the grouping
// ends a group; in its place any other character gives up the grouping, and
// the rest is taken as plain digits. A number cannot open with a separator.
bool takeGroupedDigits(Digits& digits, std::string const& text, std::size_t begin, std::size_t end,
                       std::numpunct<char> const& punctuation) {
    std::string const grouping = punctuation.grouping();
    if (grouping.empty() || grouping[0] <= 0) {
        return takeDigits(digits, text, begin, end);
    }
    char const separator = punctuation.thousands_sep();
    // Boost counts groups and the digits left in a group in these types.
    unsigned char group = 0;
    auto left = static_cast<char>(grouping[group] - 1);
    for (; end > begin; --end) {
        char const c = text[end - 1];
        if (left) {
            if (!digits.takeNext(c)) {
                return false;
            }
            left = static_cast<char>(left - 1);
        } else if (c != separator) {
            return takeDigits(digits, text, begin, end);
        } else {
            if (end - 1 == begin) {
                return false;
            }
            if (group < grouping.size() - 1) {
                ++group;
            }
            left = grouping[group];
        }
    }
    return true;
}

// The unsigned number of the characters from position `begin` on.
boost::optional<unsigned short> readDigits(std::string const& text, std::size_t begin) {
    std::size_t end = text.size();
    if (end == begin || !isDigit(text[end - 1])) {
        return boost::none;
    }
    Digits digits(text[--end]);
    // The classic locale is told apart as Boost tells it, by comparison.
    std::locale const global;
    bool const taken = global == std::locale::classic()
                           ? takeDigits(digits, text, begin, end)
                           : takeGroupedDigits(digits, text, begin, end,
                                               std::use_facet<std::numpunct<char>>(global));
    return taken ? boost::optional<unsigned short>(digits.value) : boost::none;
}

} // namespace

boost::optional<unsigned short> readUnsignedShort(std::string const& text) {
    if (text.empty()) {
        return boost::none;
    }
    bool const negative = text[0] == '-';
    std::size_t const begin = negative || text[0] == '+' ? 1 : 0;
    auto const value = readDigits(text, begin);
    if (!value || !negative) {
        return value;
    }
    return static_cast<unsigned short>(0u - *value);
}

} // namespace treeBinder::detail
