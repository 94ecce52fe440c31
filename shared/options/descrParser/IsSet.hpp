/*
 * Declares a predicate on a single option, combining the Predicate interface with OptionObserver,
 * which keeps the option's name and resolves it.
 */
#pragma once

#include "descrParser/OptionObserver.hpp"
#include "descrParser/Predicate.hpp"

#include <string>

namespace veltran::options_codegen {

// Whether an option is set (`value` true) or absent (`value` false).
class IsSet : public Predicate, public OptionObserver {
public:
    IsSet(std::string const& optionName, bool value);

    bool isInternal() const override;
    void setFeatures(Group const* group) override;
    std::ostream& display(std::ostream& out) const override;
    // Needs setFeatures to have resolved the option, as the text contains its path.
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    // Adds to what `out` already holds; the text depends on whether the option is a flag.
    void appendSml(std::string& out) const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    std::string const& className() const override;

    bool value;
};

} // namespace veltran::options_codegen
