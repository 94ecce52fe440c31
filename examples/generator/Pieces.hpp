#pragma once

#include "descrParser/OptionsDescription.hpp"

#include <iosfwd>
#include <string>
#include <unordered_map>

namespace veltran::options_codegen {
class Group;
} // namespace veltran::options_codegen

namespace example {

// Per group, the written pieces of its deprecations.
using DeprecationPieces = std::unordered_map<veltran::options_codegen::Group const*, std::string>;

// What a generator asks of each deprecation while it exists, after plugging
// and before expansion replaces it by its products: its label, class name,
// the labels of its graph dependencies and its setDeprecationKind line.
DeprecationPieces
writeDeprecations(veltran::options_codegen::OptionsDescription const& description);

// Writes, group by group, the generated pieces the library answers with:
// names, options with their type texts and defaults, the deprecations'
// pieces, feature registrations and predicate definitions.
void writePieces(std::ostream& out, veltran::options_codegen::OptionsDescription const& description,
                 DeprecationPieces const& deprecations);

} // namespace example
