#include "descrParser/io/Action.hpp"

namespace veltran::options_codegen::io {

// Out of line, so that the library holds the class's type information.
Action::~Action() = default;

} // namespace veltran::options_codegen::io
