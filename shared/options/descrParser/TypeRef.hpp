#pragma once

#include "descrParser/Generation.hpp"

#include <string>

namespace veltran::options_codegen {

class Type;

// An option's reference to its value type by name.
class TypeRef : public generation::Root<TypeRef> {
public:
    explicit TypeRef(std::string const& text);

    std::string text;
    // The named type; null until resolved.
    Type const* resolved = nullptr;
};

} // namespace veltran::options_codegen
