#pragma once

#include "descrParser/Constraint.hpp"

#include <string>

namespace testSupport {

// The registration statement of `constraint`, as generateAdd writes it.
std::string statementOf(veltran::options_codegen::Constraint const& constraint);

} // namespace testSupport
