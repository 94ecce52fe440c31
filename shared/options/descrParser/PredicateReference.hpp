#pragma once

#include "descrParser/Predicate.hpp"

#include <boost/optional.hpp>
#include <memory>
#include <string>

namespace veltran::options_codegen {

class PredicateDefinition;

// Stands for a predicate definition inside a condition; writes the
// definition's attribute or function name, never its expression.
class PredicateReference : public Predicate {
public:
    explicit PredicateReference(std::string const& name);

    // The definition's name.
    std::vector<std::string> dependencies() const override;
    // None: the definition's attribute needs no header of its own.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    void appendDependencyRules(std::vector<CppHeader>& headers,
                               GenerationConfig const& config) const override;
    bool isInternal() const override;
    // Resolves the definition in the group, then in the groups it sees; a
    // miss is reported and leaves the definition empty.
    void setFeatures(Group const* group) override;
    std::ostream& display(std::ostream& out) const override;
    // The definition's attribute, reached through its group's description
    // object from another group.
    std::string generateCpp(Group const* group, std::string const& prefix) const override;
    std::string generateSml() const override;
    void appendCpp(std::string& out, Group const* group, std::string const& prefix) const override;
    void appendSml(std::string& out) const override;
    // Appends the definition, also while unresolved (then empty).
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    std::string const& className() const override;

    std::string const name;
    // Not owning: the definition's group owns it, and definitions that refer
    // to each other in a cycle must not keep each other alive. Empty until
    // found, and again once the definition is gone.
    std::weak_ptr<PredicateDefinition const> definition;

private:
    // Throws UnresolvedReferenceError naming the name and the group searched.
    std::shared_ptr<PredicateDefinition const> resolvedDefinition() const;

    // Name of the group of the last setFeatures, to name it when the
    // definition is missing; a copy, as the reference may outlive the group.
    boost::optional<std::string> searchedFrom;
};

} // namespace veltran::options_codegen
