#include "descrParser/io/LexicalCastBool.hpp"

#include <sstream>

namespace boost {

template <> bool lexical_cast<bool, std::string>(std::string const& text) {
    std::istringstream in(text);
    bool value = false;
    in >> std::boolalpha >> value;
    return !in.fail() && value;
}

} // namespace boost
