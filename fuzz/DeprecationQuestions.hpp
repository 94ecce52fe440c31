#pragma once

#include <iosfwd>

namespace veltran::options_codegen {
class DeprecationFeature;
class DeprecationTransformation;
class Group;
} // namespace veltran::options_codegen

namespace fuzz {

// The two runtime headers every product of a deprecation names.
void askDeprecationFeature(std::ostream& out,
                           veltran::options_codegen::DeprecationFeature const& feature);

// The parts of a Replace1 or IgnoreDefault1: its deprecated and new options,
// its condition and values, and the option tuples written from them.
void askDeprecationTransformation(
    std::ostream& out, veltran::options_codegen::DeprecationTransformation const& transformation,
    veltran::options_codegen::Group const* elsewhere);

} // namespace fuzz
