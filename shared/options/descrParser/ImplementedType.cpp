#include "descrParser/ImplementedType.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/SmlText.hpp"

#include <iostream>

namespace veltran::options_codegen {

namespace {

// How values of a Standard ML type text convert from and to strings.
enum class Conversion {
    applied,   // through the string functions
    mapped,    // through the string functions, over a list
    unchanged, // the value is its own text
    missing,   // no conversion is known
};

// The whole text must match exactly: "string list" is mapped, but "int list" or a different
// spacing counts as missing.
Conversion conversionOf(std::string const& smlType) {
    if (smlType == "string") {
        return Conversion::applied;
    }
    if (smlType == "char" || smlType == "bool" || smlType == "int") {
        return Conversion::unchanged;
    }
    if (smlType == "string list") {
        return Conversion::mapped;
    }
    if (smlType == "String_List_List.T") {
        return Conversion::unchanged;
    }
    return Conversion::missing;
}

// A mapped conversion with function `f` and expression `x` gives `List.map f x`. A missing one
// gives empty text, so callers that want a report must check for it first.
std::string convert(Conversion conversion, std::string const& function, std::string const& expr) {
    switch (conversion) {
    case Conversion::applied:
        return smlApply(function, expr);
    case Conversion::mapped:
        return "List.map " + function + " " + expr;
    case Conversion::unchanged:
        return expr;
    case Conversion::missing:
        break;
    }
    return "";
}

// The Standard ML text of `type` from its block `data`.
std::string const& smlTypeOf(Type const& type,
                             generation::Data<generation::Sml, Type> const& data) {
    auto const* block =
        dynamic_cast<generation::Data<generation::Sml, ImplementedType> const*>(&data);
    if (!block) {
        throw IncompleteElementError("Type '" + type.name +
                                     "' was given a Standard ML block without a Standard ML text.");
    }
    return block->smlType;
}

} // namespace

} // namespace veltran::options_codegen

namespace veltran::options_codegen::generation {

// These specialisations must be declared before generationStub below uses them, since a template
// may not be specialised after its first implicit instantiation.
template <> class Stub_impl<Cpp, Type, ImplementedType> : public Stub_impl<Cpp, Type, Type> {
public:
    std::vector<std::string> includes(Type const&, Data<Cpp, Type> const& data,
                                      GenerationConfig const&) const override {
        // A header is optional and its absence just means no include, while a missing C++ type
        // text is an error in qualifiedTypeName.
        if (!data.header) {
            return {};
        }
        return {data.header->expand()};
    }

    std::string qualifiedTypeName(Type const& type, Data<Cpp, Type> const& data) const override {
        if (!data.cppType) {
            throw IncompleteElementError("Type '" + type.name + "' has no C++ text.");
        }
        return *data.cppType;
    }
};

template <> class Stub_impl<Sml, Type, ImplementedType> : public Stub_impl<Sml, Type, Type> {
public:
    std::string fromStringS(Type const& type, Data<Sml, Type> const& data,
                            std::string const& expr) const override {
        return convert(conversionOf(smlTypeOf(type, data)), smlFromString, expr);
    }

    std::string qualifiedTypeName(Type const& type, Data<Sml, Type> const& data,
                                  unsigned int) const override {
        return smlTypeOf(type, data);
    }

    std::string toStringS(Type const& type, Data<Sml, Type> const& data,
                          std::string const& expr) const override {
        auto const& smlType = smlTypeOf(type, data);
        auto const conversion = conversionOf(smlType);
        if (conversion == Conversion::missing) {
            std::cerr << "Missing implementation for '" << smlType << "'." << std::endl;
        }
        return convert(conversion, smlToString, expr);
    }

    std::string const& smlTypeName(Type const& type, Data<Sml, Type> const& data) const override {
        return smlTypeOf(type, data);
    }
};

} // namespace veltran::options_codegen::generation

namespace veltran::options_codegen {

ImplementedType::ImplementedType(std::string const& name,
                                 boost::optional<std::string> const& defaultValue, bool multiple)
    : Type(name, defaultValue, multiple,
           std::make_unique<generation::Data<generation::Sml, ImplementedType>>()) {}

// Pairs the two stubs above, keyed on ImplementedType but used through the Type interface.
generation::StubPair<Type> const& ImplementedType::generationStub() const {
    return generation::stubPairOf<Type, ImplementedType>();
}

} // namespace veltran::options_codegen
