#pragma once

#include "descrParser/Type.hpp"

#include <boost/optional.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class GenericType;

// An instance of a generic type for a list of argument types, registered
// under "<generic>(<arguments>)". Its C++ text comes from the generic type and
// the argument types, which it resolves by name on first use.
class TemplateType : public Type {
public:
    // A new registered instance. Throws IncompleteElementError without a
    // generic type.
    static std::unique_ptr<TemplateType> build(GenericType const* generic,
                                               std::vector<std::string> const& args, bool multiple);

    generation::StubPair<Type> const& generationStub() const override;

    // Resolves the argument types unless the first one is resolved already.
    // A cached argument type that is no longer the registered type of its
    // name (it was destroyed) makes it resolve all of them again.
    void checkArgsType() const;

    GenericType const* generic() const { return genericType; }
    std::vector<std::string> const& argNames() const { return argumentNames; }
    // Same length as argNames(); null for an argument not resolved.
    std::vector<Type const*> const& argTypes() const { return argumentTypes; }
    // The resolved type of argument `index`. Throws UnresolvedReferenceError
    // when it did not resolve.
    Type const& argType(std::size_t index) const;

    boost::optional<std::string> smlType;

private:
    TemplateType(std::string const& name, bool multiple, GenericType const* generic,
                 std::vector<std::string> const& args);

    bool cachedArgTypesAreLive() const;

    GenericType const* const genericType;
    std::vector<std::string> const argumentNames;
    mutable std::vector<Type const*> argumentTypes;
};

} // namespace veltran::options_codegen
