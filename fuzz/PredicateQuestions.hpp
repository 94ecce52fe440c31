#pragma once

#include <iosfwd>

namespace veltran::options_codegen {
class Group;
class Predicate;
} // namespace veltran::options_codegen

namespace fuzz {

// Everything a generator may ask of a condition and of each operand nested
// in it: its references and headers for both languages, whether it is
// internal, its display, its C++ text for the owner's group and for
// `elsewhere`, each with and without a prefix, its Standard ML text, its
// graph edges and its class.
void askPredicate(std::ostream& out, veltran::options_codegen::Predicate const& predicate,
                  veltran::options_codegen::Group const* owner,
                  veltran::options_codegen::Group const* elsewhere);

} // namespace fuzz
