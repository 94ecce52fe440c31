#pragma once

#include "descrParser/OptionsDescription.hpp"

#include <iosfwd>

namespace example {

// Writes the dependency graph of the description's features in Graphviz DOT
// form: one cluster per group, one node per feature, one edge per dependency.
void writeGraph(std::ostream& out, veltran::options_codegen::OptionsDescription const& description);

} // namespace example
