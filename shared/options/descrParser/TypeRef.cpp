#include "descrParser/TypeRef.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Type.hpp"

namespace veltran::options_codegen {

TypeRef::TypeRef(std::string const& text) : text(text) {}

generation::StubPair<TypeRef> const& TypeRef::generationStub() const {
    return generation::stubPairOf<TypeRef, TypeRef>();
}

void TypeRef::link() {
    if (!type()) {
        resolved = Type::get_instance(text);
        remember();
    }
}

void TypeRef::remember() const {
    resolvedAt = Type::removals();
    named = resolved;
    resolvedName = text;
}

Type const* TypeRef::type() const {
    if (resolved && resolvedAt != Type::removals()) {
        // A type unregisters as it is destroyed, and a name keeps its type,
        // so the type found by a name is alive while the name still finds
        // it; then a destruction elsewhere changes nothing. A type set by
        // hand has no such name, and is looked up again.
        if (resolved != named || Type::findInstance(resolvedName) != resolved) {
            resolved = Type::findInstance(text);
            remember();
        } else {
            resolvedAt = Type::removals();
        }
    }
    return resolved;
}

Type const& TypeRef::resolvedType() const {
    if (!type()) {
        throw UnresolvedReferenceError("Type '" + text + "' is not resolved.");
    }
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
