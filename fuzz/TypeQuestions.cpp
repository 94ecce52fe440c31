#include "TypeQuestions.hpp"

#include "Asking.hpp"
#include "descrParser/Enum.hpp"
#include "descrParser/GenericType.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/ImplementedType.hpp"
#include "descrParser/Literal.hpp"
#include "descrParser/TemplateType.hpp"
#include "descrParser/TypeRef.hpp"

#include <ostream>
#include <stdexcept>

namespace fuzz {

namespace {

using codegen::Type;
using codegen::generation::Cpp;
using codegen::generation::Sml;

// The flags of the Standard ML type names: none, the ".T" of an
// enumeration, the group's module, and both.
constexpr unsigned int smlFlags[] = {0u, 1u, 2u, 3u};

void writeTexts(std::ostream& out, std::vector<std::string> const& texts) {
    for (auto const& text : texts) {
        out << text;
    }
}

// The stub is chosen from the type and then handed that same type with its C++ data. Each call has
// its own ask(), so a refused include list still leaves the qualified name to be asked.
void askCppStub(std::ostream& out, Type const& type) {
    auto const& stub = codegen::generation::cppStub(type);
    auto const& data = type.data<Cpp>();
    for (auto const* config : {&cpp, &sml}) {
        ask([&] { writeTexts(out, stub.includes(type, data, *config)); });
    }
    ask([&] { out << stub.qualifiedTypeName(type, data); });
}

void askSmlStub(std::ostream& out, Type const& type) {
    auto const& stub = codegen::generation::smlStub(type);
    auto const& data = type.data<Sml>();
    ask([&] { out << stub.paramKind(type, data); });
    for (auto const* config : {&cpp, &sml}) {
        ask([&] { writeTexts(out, stub.imports(*config, type)); });
    }
    ask([&] { out << stub.fromStringS(type, data, "text"); });
    // An absent kind is written as "(none)", which keeps it apart from an empty text.
    ask([&] { out << stub.optKind(type, data).value_or("(none)"); });
    for (auto const flags : smlFlags) {
        ask([&] { out << stub.qualifiedTypeName(type, data, flags); });
    }
    ask([&] { out << stub.toStringS(type, data, "value"); });
    ask([&] { out << stub.smlTypeName(type, data); });
}

void askGeneric(std::ostream& out, codegen::GenericType const& generic) {
    // The comparison is written as 0 or 1 and not enforced: 1 means that the registry finds this
    // very object under the name.
    out << generic.name << (codegen::GenericType::get_instance(generic.name) == &generic);
    auto const& stub = codegen::generation::cppStub(generic);
    for (auto const* config : {&cpp, &sml}) {
        writeTexts(out, stub.includes(generic, generic.data<Cpp>(), *config));
    }
    out << stub.qualifiedTypeName(generic, generic.data<Cpp>());
}

void askTemplate(std::ostream& out, codegen::TemplateType const& instance) {
    out << instance.data<Sml>().smlType.value_or("(none)");
    instance.checkArgsType();
    if (instance.argTypes.size() != instance.argNames.size()) {
        fail("a template's argument types are not as many as its argument names");
    }
    for (std::size_t index = 0; index < instance.argNames.size(); ++index) {
        out << instance.argNames[index] << (instance.argTypes[index] != nullptr);
        ask([&] { askType(out, instance.argType(index)); });
    }
    ask([&] { instance.argType(instance.argNames.size()); });
    ask([&] { askGeneric(out, instance.genericType()); });
}

} // namespace

void askType(std::ostream& out, Type const& type) {
    out << type.name << type.defaultValue.value_or("(none)") << type.multiple << type.isMultiple()
        << type.prefix() << (type.group ? type.group->name : "(none)")
        << (Type::get_instance(type.name) == &type);
    for (auto const& property : type.properties) {
        out << property.first << type.getValueForKey(property.first);
    }
    ask<std::out_of_range>([&] { out << type.getValueForKey("custom-restricted-string"); });
    askCppStub(out, type);
    askSmlStub(out, type);
    if (auto const* instance = dynamic_cast<codegen::TemplateType const*>(&type)) {
        askTemplate(out, *instance);
    }
    if (auto const* implemented = dynamic_cast<codegen::ImplementedType const*>(&type)) {
        out << implemented->data<Sml>().smlType;
    }
}

void askEnum(std::ostream& out, codegen::Enum const& anEnum) {
    askType(out, anEnum);
    out << anEnum.caseSensitive << codegen::Enum::toStringSStr() << codegen::Enum::fromStringSStr();
    writeTexts(out, anEnum.comments);
    for (auto const& literal : anEnum.literals) {
        // The stored code literal and one freshly made from the value are written side by side,
        // without being compared.
        out << literal->value << literal->codeLiteral << literal->unofficial
            << codegen::makeCodeLiteral(literal->value);
        writeTexts(out, literal->comments);
        writeTexts(out, literal->alternativeStrings);
    }
}

void askTypeRef(std::ostream& out, codegen::TypeRef const& reference) {
    // Both tests yield 0 or 1, so a reference that is not resolved yet can still be described
    // here.
    out << reference.text << (Type::get_instance(reference.text) != nullptr)
        << (reference.type() != nullptr);
    ask([&] {
        out << codegen::generation::cppStub(reference).qualifiedTypeName(reference,
                                                                         reference.data<Cpp>());
    });
    for (auto const flags : smlFlags) {
        ask([&] {
            out << codegen::generation::smlStub(reference).qualifiedTypeName(
                reference, reference.data<Sml>(), flags);
        });
    }
    // The whole of askType runs within this one question, so an exception that escapes its plain
    // writes ends here too.
    ask([&] { askType(out, reference.resolvedType()); });
}

void askTypeRegistry(std::ostream& out) {
    for (auto const& [name, type] : Type::instances()) {
        // Key and name must agree, or a lookup by a type's own name would miss it or find another
        // object.
        if (type->name != name) {
            fail("a type is registered under another name than its own");
        }
        out << name;
    }
    for (auto const& [name, generic] : codegen::GenericType::instances()) {
        if (generic->name != name) {
            fail("a generic type is registered under another name than its own");
        }
        out << name;
    }
}

} // namespace fuzz
