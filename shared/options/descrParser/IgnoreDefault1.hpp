#pragma once

#include "descrParser/DeprecationTransformation.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen {

// Tells generated code to ignore one default value of deprecated options.
class IgnoreDefault1 : public DeprecationTransformation {
public:
    // Label: "IgnoreDefault1-", the default, then the base's part.
    IgnoreDefault1(std::vector<std::string> const& options, std::string const& defaultValue);

    // Throws UnresolvedReferenceError for an option that did not resolve.
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    std::string const defaultValue;
};

} // namespace veltran::options_codegen
