#pragma once

#include "descrParser/FeatureContainer.hpp"
#include "descrParser/OptionsDescription.hpp"

namespace example {

// The set-up sequence comes in two halves, in the order the library requires:
// plugging comes before expansion, and both before any text is asked for.

// Connects, links and plugs every group, the built-in one included.
// Deprecations exist only from here until expansion, so they are asked in
// between.
void plug(veltran::options_codegen::OptionsDescription const& description);

// Expands every group, then collects the options and predicate definitions
// by name (duplicates reported) into the container it gives, which a
// generator keeps while it generates.
veltran::options_codegen::FeatureContainer
expand(veltran::options_codegen::OptionsDescription const& description);

} // namespace example
