/*
 * Turns names as written into the text that generated identifiers use, by cutting at the first
 * comma and then mapping character by character.
 */
#include "descrParser/Names.hpp"

#include <algorithm>

namespace veltran::options_codegen {

std::string primaryName(std::string const& name) {
    return name.substr(0, primaryNameSize(name));
}

std::string underscoreDashesAndDots(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), varNameChar);
    return text;
}

std::string toVarName(std::string name) {
    std::string text;
    appendVarName(text, name);
    return text;
}

void appendVarName(std::string& out, std::string const& name) {
    auto const size = primaryNameSize(name);
    auto const start = out.size();
    // Growing first lets the characters be written in place: "dry-run,n" has a primary size of 7
    // and appends "dry_run".
    out.resize(start + size);
    std::transform(name.data(), name.data() + size, &out[start], varNameChar);
}

} // namespace veltran::options_codegen
