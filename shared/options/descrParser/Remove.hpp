#pragma once

#include "descrParser/Action.hpp"
#include "descrParser/OptionTransformer.hpp"

#include <string>

namespace veltran::options_codegen {

// Removes the value of an option of the computation's group.
class Remove : public Action, public OptionTransformer {
public:
    explicit Remove(std::string const& optionName);

    void setFeatures(Group const* group) override;
    std::ostream& display(std::ostream& out) const override;
    std::vector<std::string> dependencyRules() const override;
    // Throws UnresolvedReferenceError while the option is not resolved.
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
};

} // namespace veltran::options_codegen
