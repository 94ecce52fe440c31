/*
 * Supplies the default graph texts of a transformation and passes group linking, graph
 * dependencies and header collection on to its condition. The condition is optional, so each of
 * these steps tests the pointer first and contributes nothing without it.
 */
#include "descrParser/Transformation.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Predicate.hpp"

namespace veltran::options_codegen {

Transformation::Transformation(std::string const& label) : Feature(label) {}

std::string Transformation::graphLabel() const {
    return label;
}

std::vector<std::string> Transformation::graphStyle() const {
    return {};
}

void TransformationWithPredicate::setFeatures(Group const* group) {
    // The base links first; the condition then gets the same group.
    Feature::setFeatures(group);
    if (predicate) {
        predicate->setFeatures(group);
    }
}

void TransformationWithPredicate::graphDependencies(
    std::vector<std::shared_ptr<Feature const>>& out) const {
    if (predicate) {
        predicate->graphDependencies(out);
    }
}

std::vector<CppHeader>
TransformationWithPredicate::dependencyRules(GenerationConfig const& config) const {
    // The condition's headers are C++ includes, so another target language gets an empty list.
    if (!targetsCpp(config) || !predicate) {
        return {};
    }
    return predicate->dependencyRules(config);
}

void setPhase(std::shared_ptr<Transformation> const& transformation,
              boost::optional<std::string> const& codegenPhase) {
    if (codegenPhase) {
        transformation->phase = codegenPhase;
    }
}

} // namespace veltran::options_codegen
