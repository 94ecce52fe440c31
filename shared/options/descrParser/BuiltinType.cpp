/*
 * Hands the constructor's arguments to Type unchanged and selects the stub pair made for
 * BuiltinType, whose specialisations stand in the header.
 */
#include "descrParser/BuiltinType.hpp"

namespace veltran::options_codegen {

BuiltinType::BuiltinType(std::string const& name, boost::optional<std::string> const& defaultValue,
                         bool multiple)
    : Type(name, defaultValue, multiple) {}

generation::StubPair<Type> const& BuiltinType::generationStub() const {
    return generation::stubPairOf<Type, BuiltinType>();
}

} // namespace veltran::options_codegen
