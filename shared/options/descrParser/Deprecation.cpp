#include "descrParser/Deprecation.hpp"

#include "descrParser/Errors.hpp"

namespace veltran::options_codegen {

// The products of a deprecation come with the deprecation model.
std::vector<std::shared_ptr<Constraint>> Deprecation::expand(Constraint*) const {
    throw IncompleteElementError("deprecations are not built yet");
}

std::vector<std::shared_ptr<Transformation>> Deprecation::expand(Transformation*) const {
    throw IncompleteElementError("deprecations are not built yet");
}

} // namespace veltran::options_codegen
