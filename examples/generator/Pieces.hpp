#pragma once

#include "descrParser/OptionsDescription.hpp"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace example {

// A deprecation as the generator sees it before expansion: its label and its
// setDeprecationKind line.
struct DeprecationPiece {
    std::string label;
    std::string kind;
};

// Per group name, its deprecations. They are asked while they exist: after
// plugging, before expansion replaces them by their products.
using DeprecationPieces = std::map<std::string, std::vector<DeprecationPiece>>;

DeprecationPieces
collectDeprecations(veltran::options_codegen::OptionsDescription const& description);

// Writes, group by group, the generated pieces the library answers with:
// names, options with their type texts and defaults, deprecations, feature
// registrations and predicate definitions.
void writePieces(std::ostream& out, veltran::options_codegen::OptionsDescription const& description,
                 DeprecationPieces const& deprecations);

} // namespace example
