#pragma once

#include "descrParser/Manipulation.hpp"
#include "descrParser/Type.hpp"

#include <boost/optional.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class GenericType;
class TemplateType;

namespace generation {

template <> struct Data<Sml, TemplateType> : Data<Sml, Type> {
    // Standard ML type text.
    boost::optional<std::string> smlType;
};

} // namespace generation

// An instance of a generic type for a list of argument types, registered
// under "<generic>(<arguments>)". Its C++ text comes from the generic type and
// the argument types, which it resolves by name on first use.
class TemplateType : public Type {
public:
    // A new registered instance, which lives until the process ends whether
    // the caller keeps it or not. Throws IncompleteElementError without a
    // generic type.
    static TemplateType* build(GenericType const* generic, std::vector<std::string> const& args,
                               bool multiple);

    generation::StubPair<Type> const& generationStub() const override;

    // Its blocks, the Standard ML one with the Standard ML text.
    template <std::uint64_t L> decltype(auto) data() const {
        return generation::kindData<L>(*this);
    }
    template <std::uint64_t L> decltype(auto) data() { return generation::kindData<L>(*this); }

    // Replaces the C++ header.
    TemplateType& operator<<(generation::Manipulation<generation::Cpp, CppHeader> const& settings);
    // Sets the Standard ML parameter kind and type text.
    TemplateType&
    operator<<(generation::Manipulation<generation::Sml, std::string, std::string> const& settings);

    // Resolves the argument types unless the first one is resolved already.
    // A cached argument type that is no longer the registered type of its
    // name (it was destroyed, or the name changed), or argument lists of
    // different lengths, make it resolve all of them again.
    void checkArgsType() const;

    // The resolved type of argument `index`. Throws UnresolvedReferenceError
    // when it did not resolve, IncompleteElementError when there is no such
    // argument.
    Type const& argType(std::size_t index) const;
    // Throws IncompleteElementError without a generic type.
    GenericType const& genericType() const;

    GenericType const* generic;
    std::vector<std::string> argNames;
    // Filled by checkArgsType: the same length as argNames, null for an
    // argument not resolved.
    mutable std::vector<Type const*> argTypes;

private:
    TemplateType(std::string const& name, bool multiple, GenericType const* generic,
                 std::vector<std::string> const& args);

    bool cachedArgTypesAreLive() const;
};

} // namespace veltran::options_codegen
