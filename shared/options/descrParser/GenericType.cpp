/*
 * Registers generic types by name and gives them their generation stubs. The C++ stub takes its
 * one include and its type text from the type's data, not from the registered name.
 */
#include "descrParser/GenericType.hpp"

#include <iostream>

namespace veltran::options_codegen {

// `name` is a reference bound to the registry base's key, not to the argument, which may be gone
// after construction.
GenericType::GenericType(std::string const& name) : ManagedInstance(name, this), name(key) {}

GenericType const* GenericType::get_instance(std::string const& name) {
    if (GenericType const* generic = findInstance(name)) {
        return generic;
    }
    std::cerr << "Generic type '" << name << "' not found.\n";
    return nullptr;
}

generation::StubPair<GenericType> const& GenericType::generationStub() const {
    return generation::stubPairOf<GenericType, GenericType>();
}

namespace generation {

std::vector<std::string> Stub_impl<Cpp, GenericType, GenericType>::includes(
    GenericType const&, Data<Cpp, GenericType> const& data, GenerationConfig const&) const {
    return {data.header.expand()};
}

std::string Stub_impl<Cpp, GenericType, GenericType>::qualifiedTypeName(
    GenericType const&, Data<Cpp, GenericType> const& data) const {
    return data.cppType;
}

} // namespace generation

} // namespace veltran::options_codegen
