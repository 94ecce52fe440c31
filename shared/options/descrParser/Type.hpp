#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/Generation.hpp"
#include "descrParser/ManagedInstance.hpp"

#include <boost/optional.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace veltran::options_codegen {

class Group;
class Type;
struct GenerationConfig;

namespace generation {

template <> struct Data<Cpp, Type> {
    boost::optional<CppHeader> header;
    boost::optional<std::string> cppType;
};

// The kinds of type that have a Standard ML text add it in a block derived
// from this one, made by their constructor.
template <> struct Data<Sml, Type> {
    virtual ~Data() = default;

    boost::optional<std::string> paramKind;
    boost::optional<std::string> optKind;
};

// A type holds its Standard ML block as its kind made it, so that the block
// reached through Type is a Data<Sml, Type> and through the kind the kind's
// own block.
template <> class BlockSlot<Sml, Type> {
public:
    explicit BlockSlot(std::unique_ptr<Data<Sml, Type>> made) : data(std::move(made)) {}

    Data<Sml, Type>& block() { return *data; }
    Data<Sml, Type> const& block() const { return *data; }

private:
    std::unique_ptr<Data<Sml, Type>> data;
};

// C++ texts of an option of a type. The bodies here serve the built-in types;
// each kind of type overrides some of them.
template <> class Stub_impl<Cpp, Type, Type> {
public:
    virtual ~Stub_impl() = default;

    // Complete include texts: quoted paths or names in angle brackets.
    virtual std::vector<std::string> includes(Type const& type, Data<Cpp, Type> const& data,
                                              GenerationConfig const& config) const;
    virtual std::string qualifiedTypeName(Type const& type, Data<Cpp, Type> const& data) const;
};

// Standard ML texts of an option of a type.
template <> class Stub_impl<Sml, Type, Type> {
public:
    virtual ~Stub_impl() = default;

    // Empty for a type without parameter kind.
    virtual std::string const& paramKind(Type const& type, Data<Sml, Type> const& data) const;
    // Module openings, one line each.
    virtual std::vector<std::string> imports(GenerationConfig const& config,
                                             Type const& type) const;
    virtual std::string fromStringS(Type const& type, Data<Sml, Type> const& data,
                                    std::string const& expr) const;
    virtual boost::optional<std::string> optKind(Type const& type,
                                                 Data<Sml, Type> const& data) const;
    // Bit value 2 of `flags` puts the declaring group's module in front; bit
    // value 1 makes an enumeration name its ".T".
    virtual std::string qualifiedTypeName(Type const& type, Data<Sml, Type> const& data,
                                          unsigned int flags) const;
    virtual std::string toStringS(Type const& type, Data<Sml, Type> const& data,
                                  std::string const& expr) const;
    // The bare type text.
    virtual std::string const& smlTypeName(Type const& type, Data<Sml, Type> const& data) const;
};

} // namespace generation

// An option value type, known by its exact, case-sensitive name in one
// process-wide registry shared by the built-in types and every enumeration.
// The first type registered under a name keeps it.
class Type : public ::util::ManagedInstance<Type, std::string, ::util::UnorderedMapTag>,
             public generation::Root<Type> {
public:
    ~Type() override;

    // The type registered under `name`, or null after reporting the miss.
    // The first call creates the built-in types.
    static Type const* get_instance(std::string const& name);

    // Throws std::out_of_range for a key the type lacks.
    std::string getValueForKey(std::string const& key) const;

    virtual bool isMultiple() const;
    // Put before a value of the type in Standard ML defaults.
    virtual std::string prefix() const;

    std::string const& name;
    // Default of an option of this type that declares none.
    boost::optional<std::string> defaultValue;
    // A value is a sequence.
    bool multiple;
    // Declaring group, for enumerations once connected.
    Group const* group = nullptr;
    std::map<std::string, std::string> properties;

    // Tells types apart by identity rather than address: every type gets a
    // new serial when made, so one made later where a destroyed type stood
    // has another. 0 when no type lives at `type`; the pointer is compared,
    // never followed.
    static std::uint64_t serialOf(Type const* type);

protected:
    // With an empty Standard ML block of the shared form.
    Type(std::string const& name, boost::optional<std::string> const& defaultValue, bool multiple);
    // With the Standard ML block `sml`, made empty in the kind's own form.
    Type(std::string const& name, boost::optional<std::string> const& defaultValue, bool multiple,
         std::unique_ptr<generation::Data<generation::Sml, Type>> sml);
};

namespace generation {

// The block for language L of `type`, of a kind K whose constructor made its
// Standard ML block as a Data<Sml, K>: that one as K's own, the C++ block as
// every type's.
template <std::uint64_t L, class K> decltype(auto) kindData(K& type) {
    if constexpr (L == Sml) {
        using Kind = std::remove_const_t<K>;
        using Block =
            std::conditional_t<std::is_const_v<K>, Data<Sml, Kind> const, Data<Sml, Kind>>;
        return static_cast<Block&>(type.Type::template data<Sml>());
    } else {
        return type.Type::template data<L>();
    }
}

} // namespace generation

} // namespace veltran::options_codegen
