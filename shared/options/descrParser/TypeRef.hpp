#pragma once

#include "descrParser/Generation.hpp"

#include <cstddef>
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
    // The named type, or null while unresolved. Once the type it resolved to
    // has been destroyed, the text is looked up again silently, so that the
    // reference never outlives its type: the name may have passed to another
    // type, or be gone.
    Type const* type() const;
    // Throws UnresolvedReferenceError while unresolved.
    Type const& resolvedType() const;

    std::string text;
    // The named type as last looked up; null until resolved. Read it through
    // type().
    mutable Type const* resolved = nullptr;

private:
    // Notes what the last lookup found, and by which name.
    void remember() const;

    // The type registry's count of destroyed types at the last lookup.
    mutable std::size_t resolvedAt = 0;
    // The type the last lookup found, and the name that finds it while it
    // lives.
    mutable Type const* named = nullptr;
    mutable std::string resolvedName;
};

} // namespace veltran::options_codegen
