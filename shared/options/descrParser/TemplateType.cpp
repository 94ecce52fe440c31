#include "descrParser/TemplateType.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/NeverDestroyed.hpp"
#include "descrParser/SmlText.hpp"

#include <boost/algorithm/string/join.hpp>
#include <memory>
#include <string>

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

// The Standard ML text of `type` from its block `data`.
boost::optional<std::string> const& smlTypeOf(Type const& type,
                                              generation::Data<generation::Sml, Type> const& data) {
    auto const* block = dynamic_cast<generation::Data<generation::Sml, TemplateType> const*>(&data);
    if (!block) {
        throw IncompleteElementError("Type '" + type.name +
                                     "' was given a Standard ML block without a Standard ML text.");
    }
    return block->smlType;
}

// Every instance made. Never destroyed, so that an instance lives until the
// process ends even when its maker drops it, and stays reachable meanwhile.
std::vector<TemplateType const*>& madeInstances() {
    static ::util::NeverDestroyed<std::vector<TemplateType const*>> made;
    return made.get();
}

} // namespace

} // namespace veltran::options_codegen

namespace veltran::options_codegen::generation {

template <> class Stub_impl<Cpp, Type, TemplateType> : public Stub_impl<Cpp, Type, Type> {
public:
    std::vector<std::string> includes(Type const& type, Data<Cpp, Type> const& data,
                                      GenerationConfig const& config) const override {
        if (data.header) {
            return {data.header->expand()};
        }
        auto const& instance = options_codegen::instance(type);
        instance.checkArgsType();
        auto const& generic = instance.genericType();
        auto includes = cppStub(generic).includes(generic, generic.data<Cpp>(), config);
        for (std::size_t index = 0; index < instance.argNames.size(); ++index) {
            auto const& arg = instance.argType(index);
            auto const argIncludes = cppStub(arg).includes(arg, arg.data<Cpp>(), config);
            includes.insert(includes.end(), argIncludes.begin(), argIncludes.end());
        }
        return includes;
    }

    std::string qualifiedTypeName(Type const& type, Data<Cpp, Type> const&) const override {
        auto const& instance = options_codegen::instance(type);
        instance.checkArgsType();
        auto const& generic = instance.genericType();
        auto text = cppStub(generic).qualifiedTypeName(generic, generic.data<Cpp>()) + " <";
        for (std::size_t index = 0; index < instance.argNames.size(); ++index) {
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

    std::string qualifiedTypeName(Type const& type, Data<Sml, Type> const& data,
                                  unsigned int) const override {
        auto const& smlType = smlTypeOf(type, data);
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
    : Type(name, boost::none, multiple,
           std::make_unique<generation::Data<generation::Sml, TemplateType>>()),
      generic(generic), argNames(args), argTypes(args.size(), nullptr) {}

TemplateType* TemplateType::build(GenericType const* generic, std::vector<std::string> const& args,
                                  bool multiple) {
    std::unique_ptr<TemplateType> instance(
        new TemplateType(nameOf(generic, args), multiple, generic, args));
    madeInstances().push_back(instance.get());
    return instance.release();
}

generation::StubPair<Type> const& TemplateType::generationStub() const {
    return generation::stubPairOf<Type, TemplateType>();
}

TemplateType&
TemplateType::operator<<(generation::Manipulation<generation::Cpp, CppHeader> const& settings) {
    data<generation::Cpp>().header = settings.header;
    return *this;
}

TemplateType& TemplateType::operator<<(
    generation::Manipulation<generation::Sml, std::string, std::string> const& settings) {
    auto& sml = data<generation::Sml>();
    sml.paramKind = settings.paramKind;
    sml.smlType = settings.smlType;
    return *this;
}

void TemplateType::checkArgsType() const {
    if (argTypes.size() == argNames.size() && !argTypes.empty() && argTypes.front() &&
        cachedArgTypesAreLive()) {
        return;
    }
    argTypes.assign(argNames.size(), nullptr);
    for (std::size_t index = 0; index < argNames.size(); ++index) {
        argTypes[index] = Type::get_instance(argNames[index]);
    }
}

bool TemplateType::cachedArgTypesAreLive() const {
    // A type unregisters when it is destroyed, and a registered name keeps its
    // type, so a cached type is alive exactly while it is still the one found
    // by its name.
    for (std::size_t index = 0; index < argNames.size(); ++index) {
        if (argTypes[index] && Type::findInstance(argNames[index]) != argTypes[index]) {
            return false;
        }
    }
    return true;
}

Type const& TemplateType::argType(std::size_t index) const {
    if (index >= argNames.size()) {
        throw IncompleteElementError("Template type '" + name + "' has no argument " +
                                     std::to_string(index) + ".");
    }
    Type const* const type = index < argTypes.size() ? argTypes[index] : nullptr;
    if (!type) {
        throw UnresolvedReferenceError("Template argument '" + argNames[index] + "' of '" + name +
                                       "' is not resolved.");
    }
    return *type;
}

GenericType const& TemplateType::genericType() const {
    if (!generic) {
        throw IncompleteElementError("Template type '" + name + "' has no generic type.");
    }
    return *generic;
}

} // namespace veltran::options_codegen
