#pragma once

#include "descrParser/OptionsDescription.hpp"

namespace example {

// The set-up sequence, in the order the library requires: connected, linked,
// every group plugged, then expanded, then the options and predicate
// definitions collected by name (duplicates reported). Plugging comes before
// expansion, and both before any text is asked for.
void setUp(veltran::options_codegen::OptionsDescription const& description);

// Its first half: connected, linked and every group plugged. Deprecations
// exist only from here until expansion, so they are asked in between.
void plug(veltran::options_codegen::OptionsDescription const& description);

// Its second half: every group expanded, then the names collected.
void expand(veltran::options_codegen::OptionsDescription const& description);

} // namespace example
