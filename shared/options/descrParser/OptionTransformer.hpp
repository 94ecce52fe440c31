#pragma once

#include <boost/optional.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Feature;
class Group;
class Option;

// Mixin of the transformations and actions that change one option. The
// option must belong to the group itself.
class OptionTransformer {
public:
    explicit OptionTransformer(std::string const& optionName);

    // Resolves the name again; an unknown name is reported and leaves the
    // option empty. Without a group it throws MissingGroupError and changes
    // nothing.
    void setFeatures(Group const* group);
    std::ostream& display(std::ostream& out) const;
    // Appends the option, also while unresolved (then empty).
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const;
    // The resolved option, for generated text that cannot do without it.
    // Throws UnresolvedReferenceError naming the option and the group it was
    // searched in.
    Option const& resolvedOption() const;

    std::string optionName;
    std::shared_ptr<Option const> option;
    // Name of the group of the last setFeatures, to name it when the option
    // is missing; a copy, as the transformer may outlive the group.
    boost::optional<std::string> searchedFrom;
};

} // namespace veltran::options_codegen
