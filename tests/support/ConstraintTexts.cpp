/*
 * Captures what a constraint writes to a stream, so tests can compare it as text.
 */
#include "support/ConstraintTexts.hpp"

#include <sstream>

namespace testSupport {

std::string statementOf(veltran::options_codegen::Constraint const& constraint) {
    std::ostringstream out;
    constraint.generateAdd(out);
    return out.str();
}

} // namespace testSupport
