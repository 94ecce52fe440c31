#pragma once

#include <memory>
#include <string>

namespace veltran::options_codegen {

class TypeRef;

// A named storage of a group that several options may share.
struct Storage {
    Storage(std::string name, std::shared_ptr<TypeRef> type);

    std::string name;
    // Given to options of the storage that name no type; may be empty.
    std::shared_ptr<TypeRef> type;
};

} // namespace veltran::options_codegen
