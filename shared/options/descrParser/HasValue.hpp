/*
 * Declares the single-value form of the option comparison, which adds only its C++ call, its
 * Standard ML range and its class name to what the shared base does.
 */
#pragma once

#include "descrParser/HasValue_root.hpp"

#include <string>

namespace veltran::options_codegen {

// Whether an option has one given value.
class HasValue : public HasValue_root {
public:
    HasValue(std::string const& optionName, std::string const& value);

    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    // Adds to the end of `out` and keeps what is already there.
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    void appendSml(std::string& out) const override;
    std::string const& className() const override;
};

} // namespace veltran::options_codegen
