#include "descrParser/io/Predicate.hpp"

namespace veltran::options_codegen::io {

// Out of line, so that the library holds the class's type information.
Predicate::~Predicate() = default;

} // namespace veltran::options_codegen::io
