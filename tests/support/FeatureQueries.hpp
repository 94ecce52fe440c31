#pragma once

#include "descrParser/Constraint.hpp"
#include "descrParser/Feature.hpp"

#include <memory>
#include <string>
#include <vector>

namespace testSupport {

// The registration statement of `constraint`, as generateAdd writes it.
std::string statementOf(veltran::options_codegen::Constraint const& constraint);

// What graphDependencies appends for `feature` to an empty list.
std::vector<std::shared_ptr<veltran::options_codegen::Feature const>>
graphDependenciesOf(veltran::options_codegen::Feature const& feature);

} // namespace testSupport
