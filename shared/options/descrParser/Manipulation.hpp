#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Generation.hpp"

#include <cstdint>
#include <string>

namespace veltran::options_codegen::generation {

// A bundle of settings for language L, streamed into a type with operator<<
// to fill its data block. Each form is an aggregate of its values in order:
// Manipulation<0, CppHeader>{header}. The language is a number, so that the
// literals 0 and 1 name it as well as Cpp and Sml.
template <std::uint64_t L, class... Args> struct Manipulation;

// The C++ header.
template <> struct Manipulation<Cpp, CppHeader> { CppHeader header; };

// The C++ header and the C++ type text.
template <> struct Manipulation<Cpp, CppHeader, std::string> {
    CppHeader header;
    std::string cppType;
};

// The Standard ML parameter kind and type text.
template <> struct Manipulation<Sml, std::string, std::string> {
    std::string paramKind;
    std::string smlType;
};

// The Standard ML parameter kind, option kind and type text.
template <> struct Manipulation<Sml, std::string, std::string, std::string> {
    std::string paramKind;
    std::string optKind;
    std::string smlType;
};

} // namespace veltran::options_codegen::generation
