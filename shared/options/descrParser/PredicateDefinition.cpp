#include "descrParser/PredicateDefinition.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Predicate.hpp"

namespace veltran::options_codegen {

namespace {

std::shared_ptr<Predicate> required(std::shared_ptr<Predicate> predicate, std::string const& name) {
    if (!predicate) {
        throw IncompleteElementError("Predicate definition '" + name + "' has no predicate.");
    }
    return predicate;
}

} // namespace

PredicateDefinition::PredicateDefinition(std::string const& name,
                                         std::shared_ptr<Predicate> predicate,
                                         std::map<bool, std::string> const& messages)
    : Feature(graphId(name)), name(name), predicate(required(std::move(predicate), name)),
      messages(messages) {}

void PredicateDefinition::setFeatures(Group const* group) {
    Feature::setFeatures(group);
    predicate->setFeatures(group);
}

std::string PredicateDefinition::graphLabel() const {
    return name;
}

std::vector<std::string> PredicateDefinition::graphStyle() const {
    return {};
}

void PredicateDefinition::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    predicate->graphDependencies(out);
}

std::string PredicateDefinition::graphId(std::string const& name) {
    return "Predicate:" + name;
}

} // namespace veltran::options_codegen
