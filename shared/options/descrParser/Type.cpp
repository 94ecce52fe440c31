#include "descrParser/Type.hpp"

#include "descrParser/BuiltinTypes.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/NeverDestroyed.hpp"

#include <iostream>
#include <unordered_map>

namespace veltran::options_codegen {

namespace {

// The serial of every live type, by address.
struct LiveTypes {
    std::unordered_map<Type const*, std::uint64_t> serials;
    std::uint64_t lastSerial = 0;
};

// Never destroyed, like the type registry: a type may be destroyed at any
// time until the process ends.
LiveTypes& liveTypes() {
    static ::util::NeverDestroyed<LiveTypes> live;
    return live.get();
}

} // namespace

Type::Type(std::string const& name, boost::optional<std::string> const& defaultValue, bool multiple)
    : Type(name, defaultValue, multiple,
           std::make_unique<generation::Data<generation::Sml, Type>>()) {}

Type::Type(std::string const& name, boost::optional<std::string> const& defaultValue, bool multiple,
           std::unique_ptr<generation::Data<generation::Sml, Type>> sml)
    : ManagedInstance(name, this),
      Root(generation::BlockSlot<generation::Sml, Type>(std::move(sml))), name(key),
      defaultValue(defaultValue), multiple(multiple) {
    auto& live = liveTypes();
    live.serials[this] = ++live.lastSerial;
}

Type::~Type() {
    liveTypes().serials.erase(this);
}

std::uint64_t Type::serialOf(Type const* type) {
    auto const& serials = liveTypes().serials;
    auto const found = serials.find(type);
    return found == serials.end() ? 0 : found->second;
}

Type const* Type::get_instance(std::string const& name) {
    // Must come before the lookup, or the first request for a built-in name would miss.
    registerBuiltinTypes();
    if (Type const* type = findInstance(name)) {
        return type;
    }
    std::cerr << "Type '" << name << "' not found." << std::endl;
    return nullptr;
}

std::string Type::getValueForKey(std::string const& key) const {
    return properties.at(key);
}

bool Type::isMultiple() const {
    return multiple;
}

std::string Type::prefix() const {
    return "";
}

namespace generation {

std::vector<std::string> Stub_impl<Cpp, Type, Type>::includes(Type const&, Data<Cpp, Type> const&,
                                                              GenerationConfig const&) const {
    return {};
}

std::string Stub_impl<Cpp, Type, Type>::qualifiedTypeName(Type const& type,
                                                          Data<Cpp, Type> const&) const {
    // A group "a::b" and a type "Color" give "a::b::Color"; without a group the result is "Color".
    if (type.group) {
        return type.group->fullyQualifiedName(Cpp) + "::" + type.name;
    }
    return type.name;
}

std::string const& Stub_impl<Sml, Type, Type>::paramKind(Type const&,
                                                         Data<Sml, Type> const& data) const {
    // The method returns a reference, so the empty text needs static storage to outlive the call.
    static std::string const none;
    return data.paramKind ? *data.paramKind : none;
}

std::vector<std::string> Stub_impl<Sml, Type, Type>::imports(GenerationConfig const&,
                                                             Type const&) const {
    return {};
}

std::string Stub_impl<Sml, Type, Type>::fromStringS(Type const&, Data<Sml, Type> const&,
                                                    std::string const& expr) const {
    return expr;
}

boost::optional<std::string>
Stub_impl<Sml, Type, Type>::optKind(Type const&, Data<Sml, Type> const& data) const {
    return data.optKind;
}

std::string Stub_impl<Sml, Type, Type>::qualifiedTypeName(Type const& type, Data<Sml, Type> const&,
                                                          unsigned int flags) const {
    // Flags 3 contains bit 2, so a type "T" in group "G" gives "G.T"; flags 1 gives plain "T". Bit
    // 1 has no effect in this default.
    if ((flags & 2u) && type.group) {
        return type.group->fullyQualifiedName(Sml) + "." + type.name;
    }
    return type.name;
}

std::string Stub_impl<Sml, Type, Type>::toStringS(Type const&, Data<Sml, Type> const&,
                                                  std::string const& expr) const {
    return expr;
}

std::string const& Stub_impl<Sml, Type, Type>::smlTypeName(Type const& type,
                                                           Data<Sml, Type> const&) const {
    return type.name;
}

} // namespace generation

} // namespace veltran::options_codegen
