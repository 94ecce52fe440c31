#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace veltran::options_codegen {

// The text of a name list before its first ",".
std::string primaryName(std::string const& name);
// Its length, for a generated name that copies it where it goes.
inline std::size_t primaryNameSize(std::string const& name) {
    return std::min(name.find(','), name.size());
}

// A character of a name as the identifier form has it: "-" and "." are "_".
inline char varNameChar(char c) {
    return c == '-' || c == '.' ? '_' : c;
}

// `text` with every "-" and "." replaced by "_".
std::string underscoreDashesAndDots(std::string text);

// The identifier form of a name: its primary name with "-" and "." made "_".
// Nothing else changes, so the result need not be a valid identifier.
std::string toVarName(std::string name);

// Appends toVarName(name) to `out`, for the generated names built around it.
void appendVarName(std::string& out, std::string const& name);

} // namespace veltran::options_codegen
