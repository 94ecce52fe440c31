#include "descrParser/io/LexicalCastBool.hpp"


namespace boost {

// The rule of reading the text with std::boolalpha from a stream in the
// classic locale, without making a stream for every boolean attribute.
template <> bool lexical_cast<bool, std::string>(std::string const& text) {
    auto const first = text.find_first_not_of(" \t\n\v\f\r");
    return first != std::string::npos && text.compare(first, 4, "true") == 0;
}

} // namespace boost
