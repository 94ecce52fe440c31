#pragma once

#include <string>

namespace veltran::options_codegen {

// Standard ML conversions between a string and the values of string types.
inline char const* const smlFromString = "Strings.makestring";
inline char const* const smlToString = "Strings.New";

// `function` applied to the parenthesised `argument`.
inline std::string smlApply(std::string const& function, std::string const& argument) {
    return function + " (" + argument + ")";
}

} // namespace veltran::options_codegen
