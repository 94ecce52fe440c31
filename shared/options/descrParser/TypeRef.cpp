#include "descrParser/TypeRef.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Type.hpp"

namespace veltran::options_codegen {

TypeRef::TypeRef(std::string const& text) : text(text) {}

generation::StubPair<TypeRef> const& TypeRef::generationStub() const {
    return generation::stubPairOf<TypeRef, TypeRef>();
}

void TypeRef::link() {
    if (!resolved) {
        resolved = Type::get_instance(text);
    }
}

Type const& TypeRef::resolvedType() const {
    if (!resolved) {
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
