#pragma once

#include "descrParser/Generation.hpp"

#include <cstddef>
#include <cstdint>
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

    // Looks the text up unless a type is resolved; a miss is reported by the
    // lookup, and a later link looks up again.
    void link();
    // The type in `resolved`, found by link or set by hand, for as long as
    // that type lives, whatever else is destroyed. Once it is gone, the
    // reference answers as one linked anew on its text: it looks the text up
    // silently at every call until that finds a type, which is then its own.
    // Null while unresolved.
    Type const* type() const;
    // Throws UnresolvedReferenceError while unresolved.
    Type const& resolvedType() const;

    std::string text;
    // The reference's type; null until resolved. It may be set by hand; read
    // it through type().
    mutable Type const* resolved = nullptr;

private:
    // type() when a type was destroyed or `resolved` set since the last call.
    Type const* recheck() const;
    // Takes `resolved` as the reference's own type.
    void own() const;

    // What the last call answered, the identity of that type, and the type
    // registry's count of destroyed types then.
    mutable Type const* answered = nullptr;
    mutable std::uint64_t answeredSerial = 0;
    mutable std::size_t checkedAt = 0;
    // Its own type is gone and its text found none since.
    mutable bool orphaned = false;
};

} // namespace veltran::options_codegen
