#pragma once

#include <string>
#include <vector>

namespace veltran::options_codegen {

// The items of a comma list, split at every ",": adjacent commas give an empty
// item, an empty text gives one empty item, and nothing is trimmed.
std::vector<std::string> splitAtCommas(std::string const& text);

// The items as C++ string literals separated by ", ": each between double
// quotes as it stands, without escaping.
std::string joinQuoted(std::vector<std::string> const& items);

// Appends what joinQuoted gives to `out`.
void appendQuoted(std::string& out, std::vector<std::string> const& items);

} // namespace veltran::options_codegen
