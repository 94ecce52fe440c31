#pragma once

#include <iosfwd>

namespace veltran::options_codegen {
class OptionsDescription;
struct FeatureContainer;
} // namespace veltran::options_codegen

namespace fuzz {

// Everything a generator may ask of a set-up description, group by group:
// the group's names and lookups, its enums, options, predicate definitions,
// constraints and transformations; then the group registry.
void askGroups(std::ostream& out, veltran::options_codegen::OptionsDescription const& description);

// The deprecations of every group, plugged but not yet expanded.
void askDeprecations(std::ostream& out,
                     veltran::options_codegen::OptionsDescription const& description);

// The options and predicate definitions collected by name.
void askContainer(std::ostream& out, veltran::options_codegen::FeatureContainer const& container);

} // namespace fuzz
