/*
 * Hands out one shared, immutable object, created on the first call.
 */
#include "descrParser/SmlSupportedClassStub.hpp"

namespace veltran::options_codegen {

SmlSupportedClassStub const& SmlSupportedClassStub::instance() {
    static SmlSupportedClassStub const stub;
    return stub;
}

} // namespace veltran::options_codegen
