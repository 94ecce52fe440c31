#include "support/DigitGrouping.hpp"

namespace testSupport {

namespace {

class Grouping : public std::numpunct<char> {
public:
    Grouping(std::string const& grouping, char separator)
        : grouping(grouping), separator(separator) {}

protected:
    std::string do_grouping() const override { return grouping; }
    char do_thousands_sep() const override { return separator; }

private:
    std::string const grouping;
    char const separator;
};

} // namespace

GlobalDigitGrouping::GlobalDigitGrouping(std::string const& grouping, char separator)
    : previous(std::locale::global(
          std::locale(std::locale::classic(), new Grouping(grouping, separator)))) {}

GlobalDigitGrouping::~GlobalDigitGrouping() {
    std::locale::global(previous);
}

} // namespace testSupport
