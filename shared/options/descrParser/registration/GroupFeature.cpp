#include "descrParser/registration/GroupFeature.hpp"

namespace veltran::options_codegen::registration {

// Out of line, so that the library holds the class's type information.
GroupFeature::~GroupFeature() = default;

} // namespace veltran::options_codegen::registration
