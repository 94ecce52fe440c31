/*
 * Generates the call that registers an ignored default value for a tuple of deprecated options.
 * The default also becomes part of the transformation's label.
 */
#include "descrParser/IgnoreDefault1.hpp"

#include <ostream>

namespace veltran::options_codegen {

IgnoreDefault1::IgnoreDefault1(std::vector<std::string> const& options,
                               std::string const& defaultValue)
    : DeprecationTransformation("IgnoreDefault1-" + defaultValue, options),
      defaultValue(defaultValue) {}

std::ostream& IgnoreDefault1::generateAdd(std::ostream& out, std::string const& prefix) const {
    // Built before the first write, so an unresolved option throws without leaving half a call in
    // the stream.
    auto const tuple = resolvedTuple(optionNames, options, group, prefix);
    return out << prefix << "add_transformation (deprecation::make_IgnoreDefault1\n(" << tuple
               << ", {\"" << defaultValue << "\"}));\n";
}

} // namespace veltran::options_codegen
