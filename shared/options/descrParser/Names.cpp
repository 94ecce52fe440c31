#include "descrParser/Names.hpp"

#include <algorithm>

namespace veltran::options_codegen {

// Both are asked for every generated identifier, so they scan the text once
// and make no list of the names.
std::string primaryName(std::string const& name) {
    return name.substr(0, name.find(','));
}

std::string underscoreDashesAndDots(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '-' || c == '.'; }, '_');
    return text;
}

std::string toVarName(std::string name) {
    return underscoreDashesAndDots(primaryName(name));
}

} // namespace veltran::options_codegen
