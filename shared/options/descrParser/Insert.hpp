#pragma once

#include "descrParser/Modifier.hpp"

#include <string>

namespace veltran::options_codegen {

// Inserts into the value of an option of the computation's group.
class Insert : public Modifier {
public:
    using Modifier::Modifier;

    std::ostream& display(std::ostream& out) const override;
    // The modifier's include, then the own one.
    std::vector<std::string> dependencyRules() const override;
    std::string const& functionName() const override;
};

} // namespace veltran::options_codegen
