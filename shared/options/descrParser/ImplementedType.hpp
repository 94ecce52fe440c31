#pragma once

#include "descrParser/Type.hpp"

#include <string>

namespace veltran::options_codegen {

// A type implemented by the runtime library of generated code, with its own
// C++ and Standard ML texts.
class ImplementedType : public Type {
public:
    ImplementedType(std::string const& name, boost::optional<std::string> const& defaultValue,
                    bool multiple);

    generation::StubPair<Type> const& generationStub() const override;

    // Standard ML type text; it also chooses the conversions.
    std::string smlType;
};

} // namespace veltran::options_codegen
