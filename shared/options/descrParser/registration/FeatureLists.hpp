#pragma once

#include <memory>
#include <vector>

namespace veltran::options_codegen {

class Constraint;
class Transformation;

namespace registration {

// The two lists a group build fills with the features its stubs build.
using Constraints = std::vector<std::shared_ptr<Constraint>>;
using Transformations = std::vector<std::shared_ptr<Transformation>>;

} // namespace registration
} // namespace veltran::options_codegen
