#pragma once

#include <boost/lexical_cast.hpp>
#include <string>

namespace boost {

// Boolean attribute texts: true when the text, after leading white space,
// begins with "true", false for every other text; never throws. Declared here
// so that no reader of a boolean attribute falls back on Boost's own rule.
template <> bool lexical_cast<bool, std::string>(std::string const& text);

} // namespace boost
