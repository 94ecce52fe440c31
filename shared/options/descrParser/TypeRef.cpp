#include "descrParser/TypeRef.hpp"

namespace veltran::options_codegen {

TypeRef::TypeRef(std::string const& text) : text(text) {}

} // namespace veltran::options_codegen
