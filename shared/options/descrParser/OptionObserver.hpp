#pragma once

#include <boost/optional.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace veltran::options_codegen {

class Feature;
class Group;
class Option;
class Type;

// Mixin of the features and predicates that look at one option. The option
// may belong to the group or to any group it sees.
class OptionObserver {
public:
    explicit OptionObserver(std::string const& optionName);

    // Resolves the name again; an unknown name is reported and leaves the
    // option empty. Without a group it throws MissingGroupError and changes
    // nothing; the message names `owner`, the class of the object plugged.
    void setFeatures(Group const* group);
    void setFeatures(Group const* group, std::type_info const& owner);
    std::ostream& display(std::ostream& out) const;
    // Appends the option, also while unresolved (then empty).
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const;
    // Whether the resolved option is internal; false while unresolved.
    bool isInternal() const;
    // The resolved option, for generated text that cannot do without it.
    // Throws UnresolvedReferenceError naming the option and the group it was
    // searched from.
    Option const& resolvedOption() const;
    // The resolved option's resolved value type. Throws
    // UnresolvedReferenceError, naming the option, while there is none.
    Type const& resolvedValueType() const;

    std::string optionName;
    std::shared_ptr<Option const> option;
    // Name of the group of the last setFeatures, to name it when the option
    // is missing; a copy, as the predicate may outlive the group.
    boost::optional<std::string> searchedFrom;
};

} // namespace veltran::options_codegen
