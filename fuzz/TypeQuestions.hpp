#pragma once

#include <iosfwd>

namespace veltran::options_codegen {
class Enum;
class Type;
class TypeRef;
} // namespace veltran::options_codegen

namespace fuzz {

// Everything a generator may ask of a value type: its fields and property
// lookup, every operation of its C++ and Standard ML stubs for both target
// languages, and, for a template instance, its generic type and arguments.
void askType(std::ostream& out, veltran::options_codegen::Type const& type);

// An enumeration's type questions, its values with their code literals and
// its conversion names.
void askEnum(std::ostream& out, veltran::options_codegen::Enum const& anEnum);

// An option's type reference: its text looked up as a generator would, and
// its stubs, which need it resolved.
void askTypeRef(std::ostream& out, veltran::options_codegen::TypeRef const& reference);

// The process-wide type and generic-type registries, entry by entry.
void askTypeRegistry(std::ostream& out);

} // namespace fuzz
