/*
 * Wraps calls that deliver through a stream or a list argument, so that a test can use their
 * result directly in an expectation.
 */
#include "support/FeatureQueries.hpp"

#include <sstream>

namespace testSupport {

std::string statementOf(veltran::options_codegen::Constraint const& constraint) {
    std::ostringstream out;
    constraint.generateAdd(out);
    return out.str();
}

std::vector<std::shared_ptr<veltran::options_codegen::Feature const>>
graphDependenciesOf(veltran::options_codegen::Feature const& feature) {
    // Starts empty, so the result holds nothing from other features.
    std::vector<std::shared_ptr<veltran::options_codegen::Feature const>> dependencies;
    feature.graphDependencies(dependencies);
    return dependencies;
}

} // namespace testSupport
