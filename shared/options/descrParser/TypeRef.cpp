/*
 * Resolves a type name to a registered type and forwards text requests to that type's stub. The
 * pointer is cached with the registry's count of removals at the time of the lookup; a different
 * count later means the pointer may dangle, so it is looked up again before use.
 */
#include "descrParser/TypeRef.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Type.hpp"

namespace veltran::options_codegen {

TypeRef::TypeRef(std::string const& text) : text(text) {}

generation::StubPair<TypeRef> const& TypeRef::generationStub() const {
    return generation::stubPairOf<TypeRef, TypeRef>();
}

void TypeRef::link() {
    // type() refreshes a stale pointer first, so the reporting lookup runs only if the name is
    // still unresolved.
    if (!type()) {
        resolved = Type::get_instance(text);
        resolvedAt = Type::removals();
    }
}

Type const* TypeRef::type() const {
    // A pointer cached at count 4 is dropped unread when the count is 5. A null one is not retried
    // here, only by link().
    if (resolved && resolvedAt != Type::removals()) {
        resolved = Type::findInstance(text);
        resolvedAt = Type::removals();
    }
    return resolved;
}

Type const& TypeRef::resolvedType() const {
    if (!type()) {
        throw UnresolvedReferenceError("Type '" + text + "' is not resolved.");
    }
    // The type() call above has just refreshed this pointer.
    return *resolved;
}

namespace generation {

std::string Stub_impl<Cpp, TypeRef, TypeRef>::qualifiedTypeName(TypeRef const& ref,
                                                                Data<Cpp, TypeRef> const&) const {
    auto const& type = ref.resolvedType();
    return cppStub(type).qualifiedTypeName(type, type.data<Cpp>());
}

std::string Stub_impl<Sml, TypeRef, TypeRef>::qualifiedTypeName(TypeRef const& ref,
                                                                Data<Sml, TypeRef> const&,
                                                                unsigned int flags) const {
    auto const& type = ref.resolvedType();
    return smlStub(type).qualifiedTypeName(type, type.data<Sml>(), flags);
}

} // namespace generation

} // namespace veltran::options_codegen
