#pragma once

// The builders of an options description and its skeleton: groups, options,
// enums, literals and storages. Including this header is all a generator
// needs to build a description read with treeBinder::create.

#include "descrParser/factory/Build.hpp"
#include "descrParser/factory/PredicateDefinition.hpp"
#include "descrParser/factory/Predicates.hpp"

#include <memory>

namespace veltran::options_codegen {

class Enum;
class Group;
class Option;
class OptionsDescription;
struct Literal;
struct Storage;

namespace io {
class Enum;
class Group;
class Literal;
class Option;
class OptionsDescription;
class Storage;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::OptionsDescription> { using type = OptionsDescription; };
template <> struct BusinessClass<io::Group> { using type = Group; };
template <> struct BusinessClass<io::Option> { using type = Option; };
template <> struct BusinessClass<io::Enum> { using type = Enum; };
template <> struct BusinessClass<io::Literal> { using type = Literal; };
template <> struct BusinessClass<io::Storage> { using type = Storage; };

// Builds the groups in document order, each registered before the next is
// built, so that a group sees the groups before it.
template <>
std::shared_ptr<OptionsDescription>
build<io::OptionsDescription>(io::OptionsDescription const& node);

// Resolves the groups the group sees (an unknown one is reported, and
// std::out_of_range reaches the caller), builds its storages, lets the stub of
// every feature element build it, builds its predicate definitions,
// deprecations, options and enums, and creates the group, which registers
// itself by name.
template <> std::shared_ptr<Group> build<io::Group>(io::Group const& node);

template <> std::shared_ptr<Option> build<io::Option>(io::Option const& node);
// The enum registers its type name.
template <> std::shared_ptr<Enum> build<io::Enum>(io::Enum const& node);
template <> std::shared_ptr<Literal> build<io::Literal>(io::Literal const& node);
// A storage built from a description carries no type.
template <> std::shared_ptr<Storage> build<io::Storage>(io::Storage const& node);

} // namespace factory
} // namespace veltran::options_codegen
