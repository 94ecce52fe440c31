#pragma once

#include "descrParser/OptionsDescription.hpp"

#include <iosfwd>

namespace example {

// Writes, group by group, the generated pieces the library answers with:
// names, options with their type texts and defaults, feature registrations
// and predicate definitions.
void writePieces(std::ostream& out,
                 veltran::options_codegen::OptionsDescription const& description);

} // namespace example
