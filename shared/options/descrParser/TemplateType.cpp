/*
 * Builds the C++ and Standard ML texts for an instance of a generic type. The C++ stub first has
 * the instance resolve its argument types by name, then asks the stubs of the generic type and of
 * each argument for their texts and joins the results. The Standard ML stub does not look at the
 * arguments: it returns the stored type text and adapts conversions to lists. The argument types
 * are raw pointers in a mutable cache, so const generation code can fill it, and the registry is
 * consulted before the cache is reused.
 */
#include "descrParser/TemplateType.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/SmlText.hpp"

#include <boost/algorithm/string/join.hpp>

namespace veltran::options_codegen {

namespace {

// Stubs receive a plain Type; the reference cast throws std::bad_cast for an object of another
// kind.
TemplateType const& instance(Type const& type) {
    return dynamic_cast<TemplateType const&>(type);
}

std::string nameOf(GenericType const* generic, std::vector<std::string> const& args) {
    // Checked while the name is composed, so a failing build registers nothing. A generic "pair"
    // with the arguments "int" and "bool" gives "pair(int,bool)"; without arguments it gives
    // "pair()".
    if (!generic) {
        throw IncompleteElementError("A template type needs a generic type.");
    }
    return generic->name + "(" + boost::algorithm::join(args, ",") + ")";
}

} // namespace

} // namespace veltran::options_codegen

namespace veltran::options_codegen::generation {

template <> class Stub_impl<Cpp, Type, TemplateType> : public Stub_impl<Cpp, Type, Type> {
public:
    std::vector<std::string> includes(Type const& type, Data<Cpp, Type> const& data,
                                      GenerationConfig const& config) const override {
        // A header of its own replaces those of the generic type and the arguments, which are then
        // not even resolved.
        if (data.header) {
            return {data.header->expand()};
        }
        // The qualification is needed: the variable is already in scope in its own initializer and
        // would hide the function.
        auto const& instance = options_codegen::instance(type);
        instance.checkArgsType();
        auto const& generic = *instance.generic();
        auto includes = cppStub(generic).includes(generic, generic.data<Cpp>(), config);
        for (std::size_t index = 0; index < instance.argNames().size(); ++index) {
            // Throws for an argument whose lookup missed. A header needed by several parts is
            // repeated in the result.
            auto const& arg = instance.argType(index);
            auto const argIncludes = cppStub(arg).includes(arg, arg.data<Cpp>(), config);
            includes.insert(includes.end(), argIncludes.begin(), argIncludes.end());
        }
        return includes;
    }

    std::string qualifiedTypeName(Type const& type, Data<Cpp, Type> const&) const override {
        auto const& instance = options_codegen::instance(type);
        instance.checkArgsType();
        auto const& generic = *instance.generic();
        // With the texts "G", "A" and "B" the result is "G <A, B>"; an argument that is itself a
        // template instance nests the same way.
        auto text = cppStub(generic).qualifiedTypeName(generic, generic.data<Cpp>()) + " <";
        for (std::size_t index = 0; index < instance.argNames().size(); ++index) {
            auto const& arg = instance.argType(index);
            text += (index ? ", " : "") + cppStub(arg).qualifiedTypeName(arg, arg.data<Cpp>());
        }
        return text + ">";
    }
};

template <> class Stub_impl<Sml, Type, TemplateType> : public Stub_impl<Sml, Type, Type> {
public:
    std::string fromStringS(Type const& type, Data<Sml, Type> const&,
                            std::string const& expr) const override {
        return overList(type, smlApply(smlFromString, expr));
    }

    std::string qualifiedTypeName(Type const& type, Data<Sml, Type> const&,
                                  unsigned int) const override {
        auto const& smlType = instance(type).smlType;
        if (!smlType) {
            throw IncompleteElementError("Type '" + type.name + "' has no Standard ML text.");
        }
        return *smlType;
    }

    std::string toStringS(Type const& type, Data<Sml, Type> const&,
                          std::string const& expr) const override {
        return overList(type, smlApply(smlToString, expr));
    }

private:
    // A conversion of a multiple type maps over the list.
    static std::string overList(Type const& type, std::string const& conversion) {
        // List.map takes the function before the list, so a conversion "f x" becomes "List.map f
        // x".
        return type.isMultiple() ? "List.map " + conversion : conversion;
    }
};

} // namespace veltran::options_codegen::generation

namespace veltran::options_codegen {

TemplateType::TemplateType(std::string const& name, bool multiple, GenericType const* generic,
                           std::vector<std::string> const& args)
    : Type(name, boost::none, multiple), genericType(generic), argumentNames(args),
      argumentTypes(args.size(), nullptr) {}

std::unique_ptr<TemplateType> TemplateType::build(GenericType const* generic,
                                                  std::vector<std::string> const& args,
                                                  bool multiple) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<TemplateType>(
        new TemplateType(nameOf(generic, args), multiple, generic, args));
}

generation::StubPair<Type> const& TemplateType::generationStub() const {
    return generation::stubPairOf<Type, TemplateType>();
}

void TemplateType::checkArgsType() const {
    // The empty test must come first, since front() on an empty vector is undefined.
    if (!argumentTypes.empty() && argumentTypes.front() && cachedArgTypesAreLive()) {
        return;
    }
    for (std::size_t index = 0; index < argumentNames.size(); ++index) {
        // A missed lookup stores null here, and argType turns that into an exception when the
        // argument is used.
        argumentTypes[index] = Type::get_instance(argumentNames[index]);
    }
}

bool TemplateType::cachedArgTypesAreLive() const {
    // A type unregisters when it is destroyed, and a registered name keeps its
    // type, so a cached type is alive exactly while it is still the one found
    // by its name.
    for (std::size_t index = 0; index < argumentNames.size(); ++index) {
        if (argumentTypes[index] &&
            Type::findInstance(argumentNames[index]) != argumentTypes[index]) {
            return false;
        }
    }
    return true;
}

Type const& TemplateType::argType(std::size_t index) const {
    Type const* const type = argumentTypes.at(index);
    if (!type) {
        throw UnresolvedReferenceError("Template argument '" + argumentNames.at(index) + "' of '" +
                                       name + "' is not resolved.");
    }
    return *type;
}

} // namespace veltran::options_codegen
