#pragma once

#include "descrParser/Type.hpp"

namespace veltran::options_codegen {

class BuiltinType;

namespace generation {

// A built-in type keeps every default text.
template <> class Stub_impl<Cpp, Type, BuiltinType> : public Stub_impl<Cpp, Type, Type> {};
template <> class Stub_impl<Sml, Type, BuiltinType> : public Stub_impl<Sml, Type, Type> {};

} // namespace generation

// A type of the languages themselves ("bool", "int").
class BuiltinType : public Type {
public:
    BuiltinType(std::string const& name, boost::optional<std::string> const& defaultValue,
                bool multiple);

    generation::StubPair<Type> const& generationStub() const override;
};

} // namespace veltran::options_codegen
