#pragma once

#include "descrParser/Generation.hpp"

#include <string>

namespace veltran::options_codegen {

class Type;
class TypeRef;

namespace generation {

template <> struct Data<Cpp, TypeRef> {};
template <> struct Data<Sml, TypeRef> {};

// The texts of a reference are those of the type it resolved to.
template <> class Stub_impl<Cpp, TypeRef, TypeRef> {
public:
    std::string qualifiedTypeName(TypeRef const& ref, Data<Cpp, TypeRef> const& data) const;
};

template <> class Stub_impl<Sml, TypeRef, TypeRef> {
public:
    std::string qualifiedTypeName(TypeRef const& ref, Data<Sml, TypeRef> const& data,
                                  unsigned int flags) const;
};

} // namespace generation

// An option's reference to its value type by its exact registered name.
class TypeRef : public generation::Root<TypeRef> {
public:
    explicit TypeRef(std::string const& text);

    generation::StubPair<TypeRef> const& generationStub() const override;

    // Looks the text up unless resolved; a miss is reported by the lookup,
    // and a later link looks up again.
    void link();
    // Throws UnresolvedReferenceError while unresolved.
    Type const& resolvedType() const;

    std::string text;
    // The named type; null until resolved.
    Type const* resolved = nullptr;
};

} // namespace veltran::options_codegen
