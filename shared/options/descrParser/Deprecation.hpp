#pragma once

#include "descrParser/Feature.hpp"

#include <boost/optional.hpp>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Constraint;
class Option;
class Predicate;
class Transformation;

// Deprecated options of a group, at a level, with optional substitutes, a
// mapping of old values to new ones, defaults and abandoned values. It takes
// no part in generation itself: once plugged, the group replaces it by the
// constraints and transformations it expands into. Only levels 1 to 3 have
// products.
class Deprecation : public Feature {
public:
    // Takes the level, the option names, the condition (may be empty), the
    // substitute text (split at every ","), the value mapping, the defaults
    // and the abandoned values.
    Deprecation(unsigned short level, std::vector<std::string> const& optionNames,
                std::shared_ptr<Predicate> predicate,
                boost::optional<std::string> const& substitute,
                std::map<std::string, std::string> const& mapping,
                std::vector<std::string> const& defaults,
                std::vector<std::string> const& abandoned);

    // Plugs the condition, then resolves the options and substitutes among
    // the group's own options.
    void setFeatures(Group const* group) override;
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;
    // The options, then the substitutes, as they stand.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    virtual std::string const& className() const;

    // Writes the generator's "setDeprecationKind" line; asked before
    // expansion. Throws UnresolvedReferenceError for an option or substitute
    // that did not resolve.
    void setDeprecationKind(std::ostream& out, std::string const& prefix) const;

    // The generated constraints, plugged into the deprecation's group. The
    // argument only selects the overload. Throws UnresolvedReferenceError
    // before the deprecation is plugged.
    std::vector<std::shared_ptr<Constraint>> expand(Constraint*) const;
    // The generated transformations, likewise.
    std::vector<std::shared_ptr<Transformation>> expand(Transformation*) const;

    std::shared_ptr<Predicate> const predicate;
    unsigned short const level;
    std::vector<std::string> const optionNames;
    // One entry per name; empty until plugged, or when the name is not found.
    std::vector<std::shared_ptr<Option const>> options;
    // Present exactly when a substitute text is given.
    boost::optional<std::vector<std::string>> const substituteNames;
    boost::optional<std::vector<std::shared_ptr<Option const>>> substitutes;
    std::map<std::string, std::string> const mapping;
    std::vector<std::string> const defaults;
    std::vector<std::string> const abandoned;
};

} // namespace veltran::options_codegen
