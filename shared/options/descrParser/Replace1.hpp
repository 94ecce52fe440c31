#pragma once

#include "descrParser/DeprecationTransformation.hpp"

#include <boost/optional.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Predicate;

// Tells generated code to replace deprecated options by new ones, and
// optionally one old value by a new value.
class Replace1 : public DeprecationTransformation {
public:
    struct ValueSpec {
        std::string oldValue;
        std::string newValue;
        std::set<std::string> allOldValues;
        std::set<std::string> allNewValues;
    };

    // The options alone, whatever their values. Throws boost::bad_lexical_cast when the
    // condition cannot be displayed.
    Replace1(std::shared_ptr<Predicate> const& predicate,
             std::vector<std::string> const& oldOptions,
             std::vector<std::string> const& newOptions);
    // Only the old value replaced by the new one; throws as above.
    Replace1(std::shared_ptr<Predicate> const& predicate,
             std::vector<std::string> const& oldOptions, std::vector<std::string> const& newOptions,
             std::string const& oldValue, std::string const& newValue,
             std::set<std::string> const& allOldValues, std::set<std::string> const& allNewValues);

    // Resolves the old names, then the new names, then the condition.
    void setFeatures(Group const* group) override;
    std::string graphLabel() const override;
    // The condition's dependencies, then the new options as they stand.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // The deprecation headers, then the condition's.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    // Throws UnresolvedReferenceError for an option that did not resolve. The
    // phase is not written.
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    std::shared_ptr<Predicate> const predicate;
    std::vector<std::string> const newOptionNames;
    // One entry per new name; empty until plugged, or when not found.
    std::vector<std::shared_ptr<Option const>> newOptions;
    boost::optional<ValueSpec> const valueSpec;

private:
    Replace1(std::shared_ptr<Predicate> const& predicate,
             std::vector<std::string> const& oldOptions, std::vector<std::string> const& newOptions,
             boost::optional<ValueSpec> const& valueSpec);
};

} // namespace veltran::options_codegen
