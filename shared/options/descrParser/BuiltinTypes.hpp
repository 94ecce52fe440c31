#pragma once

namespace veltran::options_codegen {

// Creates the built-in, implemented, generic and template types on its first
// call; later calls do nothing. They live until unload.
void registerBuiltinTypes();

} // namespace veltran::options_codegen
