#pragma once

#include "descrParser/Feature.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Predicate;

// A named condition of a group, which references elsewhere name instead of
// repeating it.
class PredicateDefinition : public Feature {
public:
    // Throws IncompleteElementError without a predicate: every operation of a
    // definition needs it.
    PredicateDefinition(std::string const& name, std::shared_ptr<Predicate> predicate,
                        std::map<bool, std::string> const& messages);

    void setFeatures(Group const* group) override;
    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The definition's node identifier in the dependency graph.
    static std::string graphId(std::string const& name);

    std::string const name;
    std::shared_ptr<Predicate> const predicate;
    std::map<bool, std::string> const messages;
};

} // namespace veltran::options_codegen
