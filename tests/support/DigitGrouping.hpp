#pragma once

#include <locale>
#include <string>

namespace testSupport {

// Makes the global locale, for its lifetime, the classic one with numbers
// grouped by `grouping` (as std::numpunct<char>::grouping gives it) and
// separated by `separator`, as some locales group them; the previous global
// locale is restored at the end.
class GlobalDigitGrouping {
public:
    GlobalDigitGrouping(std::string const& grouping, char separator);
    ~GlobalDigitGrouping();
    GlobalDigitGrouping(GlobalDigitGrouping const&) = delete;
    GlobalDigitGrouping& operator=(GlobalDigitGrouping const&) = delete;

private:
    std::locale previous;
};

} // namespace testSupport
