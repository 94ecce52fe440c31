#pragma once

#include "descrParser/Type.hpp"

#include <cstdint>
#include <string>

namespace veltran::options_codegen {

class ImplementedType;

namespace generation {

template <> struct Data<Sml, ImplementedType> : Data<Sml, Type> {
    // Standard ML type text, empty until set; it also chooses the
    // conversions.
    std::string smlType;
};

} // namespace generation

// A type implemented by the runtime library of generated code, with its own
// C++ and Standard ML texts.
class ImplementedType : public Type {
public:
    ImplementedType(std::string const& name, boost::optional<std::string> const& defaultValue,
                    bool multiple);

    generation::StubPair<Type> const& generationStub() const override;

    // Its blocks, the Standard ML one with the Standard ML text.
    template <std::uint64_t L> decltype(auto) data() const {
        return generation::kindData<L>(*this);
    }
    template <std::uint64_t L> decltype(auto) data() { return generation::kindData<L>(*this); }
};

} // namespace veltran::options_codegen
