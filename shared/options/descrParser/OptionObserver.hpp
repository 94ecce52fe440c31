#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Feature;
class Group;
class Option;

// Mixin of the features and predicates that look at one option. The option
// may belong to the group or to any group it sees.
class OptionObserver {
public:
    explicit OptionObserver(std::string const& optionName);

    // Resolves the name again; an unknown name is reported and leaves the
    // option empty.
    void setFeatures(Group const* group);
    std::ostream& display(std::ostream& out) const;
    // Appends the option, also while unresolved (then empty).
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const;
    // Whether the resolved option is internal; false while unresolved.
    bool isInternal() const;

    std::string optionName;
    std::shared_ptr<Option const> option;
};

} // namespace veltran::options_codegen
