#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Generation.hpp"
#include "descrParser/ManagedInstance.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen {

class GenericType;
struct GenerationConfig;

namespace generation {

template <> struct Data<Cpp, GenericType> {
    std::string cppType;
    CppHeader header;
};

template <> struct Data<Sml, GenericType> {};

template <> class Stub_impl<Cpp, GenericType, GenericType> {
public:
    virtual ~Stub_impl() = default;

    virtual std::vector<std::string> includes(GenericType const& generic,
                                              Data<Cpp, GenericType> const& data,
                                              GenerationConfig const& config) const;
    virtual std::string qualifiedTypeName(GenericType const& generic,
                                          Data<Cpp, GenericType> const& data) const;
};

// Generic types have no Standard ML form of their own.
template <> class Stub_impl<Sml, GenericType, GenericType> {};

} // namespace generation

// A C++ template of the runtime library ("list", "tuple", ...) of which the
// template types are instances. Registered by name in a registry of its own.
class GenericType
    : public ::util::ManagedInstance<GenericType, std::string, ::util::UnorderedMapTag>,
      public generation::Root<GenericType> {
public:
    explicit GenericType(std::string const& name);

    // The generic type registered under `name`, or null after reporting the
    // miss. Generic types exist once the first type lookup has run.
    static GenericType const* get_instance(std::string const& name);

    generation::StubPair<GenericType> const& generationStub() const override;

    std::string const& name;
};

} // namespace veltran::options_codegen
