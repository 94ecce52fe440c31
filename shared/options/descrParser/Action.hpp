#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Feature;
class Group;

// One step of a computation, changing one option of the computation's group.
class Action {
public:
    virtual ~Action() = default;

    // Resolves the option names the action holds against `group`. The
    // library's actions throw MissingGroupError without a group, changing
    // nothing.
    virtual void setFeatures(Group const* group) = 0;
    // Text of the action in the computation's graph label; returns `out`.
    virtual std::ostream& display(std::ostream& out) const = 0;
    // Ready include texts, quotes included.
    virtual std::vector<std::string> dependencyRules() const = 0;
    // C++ call text for code of `group`, `prefix` before every option path.
    virtual std::string generateCpp(Group const* group, std::string const& prefix) const = 0;
    // Appends the options the action touches.
    virtual void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const = 0;
};

} // namespace veltran::options_codegen
