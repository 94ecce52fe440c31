/*
 * Builds a storage record, moving the by-value name and type into place.
 */
#include "descrParser/Storage.hpp"

#include <utility>

namespace veltran::options_codegen {

Storage::Storage(std::string name, std::shared_ptr<TypeRef> type)
    : name(std::move(name)), type(std::move(type)) {}

} // namespace veltran::options_codegen
