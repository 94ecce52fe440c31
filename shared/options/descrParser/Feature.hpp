#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Group;

// Everything a group holds that takes part in generation: options, predicate
// definitions, deprecations, constraints and transformations.
// Lifetimes: ask a feature only while its description's groups live
// (`group` is a plain pointer); it may be kept in static storage and
// destroyed at exit in any order.
class Feature {
public:
    virtual ~Feature() = default;

    // Plugs the feature into its group; may be repeated. The library's
    // features throw MissingGroupError without a group, changing nothing.
    virtual void setFeatures(Group const* group);
    // Node label of the dependency graph.
    virtual std::string graphLabel() const = 0;
    // Style attributes of the graph node.
    virtual std::vector<std::string> graphStyle() const = 0;
    // Appends the features this one depends on.
    virtual void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const = 0;

    // Owning group; null until plugged.
    Group const* group = nullptr;
    std::string const label;

protected:
    explicit Feature(std::string const& label);
};

} // namespace veltran::options_codegen
