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
        own();
    }
}

Type const* TypeRef::type() const {
    // Nothing destroyed and nothing set since the last call: the answer
    // stands without a lookup.
    if (resolved == answered && !orphaned && (!resolved || checkedAt == Type::removals())) {
        return resolved;
    }
    return recheck();
}

Type const* TypeRef::recheck() const {
    if (resolved != answered) {
        // Set by hand since: that type is its own from now on, unless it is
        // no longer alive.
        orphaned = resolved && !Type::serialOf(resolved);
    } else if (resolved && Type::serialOf(resolved) != answeredSerial) {
        // Its own type was destroyed; what stands at its address now, if
        // anything, is another type.
        orphaned = true;
    }
    if (orphaned) {
        resolved = Type::findInstance(text);
    }
    own();
    return resolved;
}

void TypeRef::own() const {
    answered = resolved;
    answeredSerial = Type::serialOf(resolved);
    checkedAt = Type::removals();
    orphaned = orphaned && !resolved;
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
