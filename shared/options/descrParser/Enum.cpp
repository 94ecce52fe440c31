/*
 * Supplies the C++ and Standard ML texts for enumeration types. The two stubs refine the general
 * Type stubs and read the declaring group from the type they are given, so the include and import
 * texts stay empty until a group is connected. Enum itself holds the data and hands out the shared
 * stub pair.
 */
#include "descrParser/Enum.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/SmlText.hpp"

namespace veltran::options_codegen::generation {

template <> class Stub_impl<Cpp, Type, Enum> : public Stub_impl<Cpp, Type, Type> {
public:
    std::vector<std::string> includes(Type const& type, Data<Cpp, Type> const&,
                                      GenerationConfig const& config) const override {
        if (!type.group) {
            return {};
        }
        // The quotes are part of the returned text: a qualified group name `G` gives "G.hpp" with
        // its quotation marks, ready to follow an include directive.
        return {"\"" + type.group->fullyQualifiedName(config.language) + ".hpp\""};
    }
};

template <> class Stub_impl<Sml, Type, Enum> : public Stub_impl<Sml, Type, Type> {
public:
    // A reference is returned, so the string is static and outlives the call.
    std::string const& paramKind(Type const&, Data<Sml, Type> const&) const override {
        static std::string const kind = "STRING";
        return kind;
    }

    std::vector<std::string> imports(GenerationConfig const& config,
                                     Type const& type) const override {
        if (!type.group) {
            return {};
        }
        return {"open " + type.group->fullyQualifiedName(config.language)};
    }

    std::string fromStringS(Type const& type, Data<Sml, Type> const&,
                            std::string const& expr) const override {
        return smlApply(moduleOf(type) + "." + Enum::fromStringSStr(), expr);
    }

    // Bit 0 of `flags` asks for the type inside the module: 3 appends ".T" to the inherited text,
    // while 2 leaves that text as it is.
    std::string qualifiedTypeName(Type const& type, Data<Sml, Type> const& data,
                                  unsigned int flags) const override {
        auto const text = Stub_impl<Sml, Type, Type>::qualifiedTypeName(type, data, flags);
        return (flags & 1u) ? text + ".T" : text;
    }

    std::string toStringS(Type const& type, Data<Sml, Type> const&,
                          std::string const& expr) const override {
        return smlApply(moduleOf(type) + "." + Enum::toStringSStr(), expr);
    }

private:
    // The enumeration's module, qualified by its group's unit when known.
    static std::string moduleOf(Type const& type) {
        // Passing 2 keeps bit 0 clear, so no ".T" gets between the module and the conversion
        // function appended by the callers.
        return smlStub(type).qualifiedTypeName(type, type.data<Sml>(), 2u);
    }
};

} // namespace veltran::options_codegen::generation

namespace veltran::options_codegen {

Enum::Enum(std::string const& name, bool caseSensitive,
           std::vector<std::shared_ptr<Literal>> const& literals,
           std::vector<std::string> const& comments)
    : Type(name, boost::none, false), caseSensitive(caseSensitive), literals(literals),
      comments(comments) {}

// The pair is typed by Type, so code that knows only the base still reaches the Enum overrides.
// Both specializations must stand before this call, which instantiates them.
generation::StubPair<Type> const& Enum::generationStub() const {
    return generation::stubPairOf<Type, Enum>();
}

std::string Enum::prefix() const {
    return name + ".";
}

std::string const& Enum::toStringSStr() {
    static std::string const text = "toStringS";
    return text;
}

std::string const& Enum::fromStringSStr() {
    static std::string const text = "fromStringS";
    return text;
}

} // namespace veltran::options_codegen
