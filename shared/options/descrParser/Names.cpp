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
    name.resize(std::min(name.find(','), name.size()));
    return underscoreDashesAndDots(std::move(name));
}

void appendVarName(std::string& out, std::string const& name) {
    auto const start = out.size();
    out.append(name, 0, name.find(','));
    std::replace_if(
        out.begin() + static_cast<std::string::difference_type>(start), out.end(),
        [](char c) { return c == '-' || c == '.'; }, '_');
}

} // namespace veltran::options_codegen
