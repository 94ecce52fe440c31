#pragma once

#include "descrParser/HasValue_root.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen {

// Whether an option's value is one of a comma list of values.
class HasValueIn : public HasValue_root {
public:
    // `value` keeps the whole domain text; `values` holds its comma items.
    HasValueIn(std::string const& optionName, std::string const& domain);

    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    void appendSml(std::string& out) const override;
    std::string const& className() const override;

    std::vector<std::string> values;
};

} // namespace veltran::options_codegen
