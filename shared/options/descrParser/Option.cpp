/*
 * Models one command-line option and derives from it the texts that generated C++ and Standard ML
 * code need. The constructor only stores what it is given; link() must then supply a missing type
 * and resolve it before the type-dependent methods are used. Those methods go through
 * resolvedType(), which throws instead of returning nothing, and defaultValue() builds on
 * optional() to decide whether to wrap its result. The group pointer may be empty, and the
 * category and path lookups allow for that.
 */
#include "descrParser/Option.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Names.hpp"
#include "descrParser/Type.hpp"
#include "descrParser/TypeRef.hpp"

namespace veltran::options_codegen {

namespace {

std::string const& smlTypeName(Type const& type) {
    return generation::smlStub(type).smlTypeName(type, type.data<generation::Sml>());
}

// Shared by the methods that need the reference itself, so that a missing type gives an error
// naming the option and its group and not a null dereference.
TypeRef const& typeRefOf(Option const& option) {
    if (!option.type) {
        throw UnresolvedReferenceError("Option '" + option.name + "'" + inGroup(option.group) +
                                       " has no type; link it first.");
    }
    return *option.type;
}

} // namespace

Option::Option(std::string const& name, boost::optional<std::string> const& category,
               std::shared_ptr<TypeRef> const& type,
               boost::optional<std::string> const& defaultText, bool internal, bool hidden,
               boost::optional<std::string> const& multiOccurrencePolicy, bool calledProgName,
               bool extraFlag, boost::optional<std::string> const& storage,
               std::vector<std::string> const& synonyms,
               std::map<std::string, std::string> const& messageOverloads,
               boost::optional<std::string> const& stopAfterChecking,
               bool internalDebugForbidMasterAccess)
    : Feature(graphId(name)), name(name), ownCategory(category), type(type),
      defaultText(defaultText), internal(internal), hidden(hidden),
      multiOccurrencePolicy(multiOccurrencePolicy), calledProgName(calledProgName),
      extraFlag(extraFlag), stopAfterChecking(stopAfterChecking), storage(storage),
      synonyms(synonyms), messageOverloads(messageOverloads),
      internalDebugForbidMasterAccess(internalDebugForbidMasterAccess) {}

std::string Option::graphLabel() const {
    return graphId(name);
}

std::vector<std::string> Option::graphStyle() const {
    return {};
}

void Option::graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const {}

generation::StubPair<Option> const& Option::generationStub() const {
    return generation::stubPairOf<Option, Option>();
}

std::string Option::graphId(std::string const& name) {
    // Keeps the whole name, commas included: "a,b" gives "-a,b", while varName() gives "a".
    return "-" + name;
}

std::string const& Option::category() const {
    // Static because the method returns a reference, which must outlive the call.
    static std::string const none;
    if (ownCategory) {
        return *ownCategory;
    }
    if (group && group->category) {
        return *group->category;
    }
    return none;
}

std::string Option::fullAttrPath(Group const* context, bool factory) const {
    // Groups are compared by address. Another group gets the path, "." and an accessor call ending
    // in "()"; the same group, or an option without one, gets the bare attribute name.
    if (group && group != context) {
        // The group's path, "." and the accessor, made in one text.
        auto text = group->path();
        text += '.';
        text += factory ? GenerationConfig::factoryAccessorName(*this)
                        : GenerationConfig::descriptionAccessorName(*this);
        return text += "()";
    }
    return factory ? GenerationConfig::factoryAttributeName(*this)
                   : GenerationConfig::descriptionAttributeName(*this);
}

std::string Option::varName() const {
    return toVarName(name);
}

void Option::link() {
    if (!type) {
        // Must come before the link below, which dereferences the type. A second call finds the
        // type set and only links it again.
        type = std::make_shared<TypeRef>("bool");
    }
    type->link();
}

Type const& Option::resolvedType() const {
    auto const& reference = typeRefOf(*this);
    if (Type const* type = reference.type()) {
        return *type;
    }
    throw UnresolvedReferenceError("Value type '" + reference.text + "' of option '" + name + "'" +
                                   inGroup(group) + " is not resolved.");
}

bool Option::optional(generation::TargetLanguageEnum language) const {
    // Decided on the written type name, so an untyped or "bool" option gets its answer without a
    // resolved type.
    if (!type || type->text == "bool") {
        return false;
    }
    if (language == generation::Cpp) {
        // A type that takes multiple values is not optional in C++.
        return !resolvedType().isMultiple();
    }
    if (language == generation::Sml) {
        // Also catches a type written under another name whose Standard ML name is "bool".
        return smlTypeName(resolvedType()) != "bool";
    }
    return false;
}

std::string Option::defaultValue() const {
    auto const& resolved = resolvedType();
    boost::optional<std::string> value;
    if (defaultText) {
        // Only the option's own text is quoted; a default taken from the type is used as it
        // stands.
        bool const quoted = smlTypeName(resolved) == "string";
        value = quoted ? "\"" + *defaultText + "\"" : *defaultText;
    } else {
        value = resolved.defaultValue;
    }
    if (value) {
        // Added after quoting, so the prefix stands outside the quotes.
        value = resolved.prefix() + *value;
    }
    if (optional(generation::Sml)) {
        // With an empty prefix, the default abc of a string type becomes "abc" in quotes and then
        // SOME ("abc"). A "bool" option with the default false is not optional and yields plain
        // false.
        return value ? "SOME (" + *value + ")" : "NONE";
    }
    if (!value) {
        throw IncompleteElementError("Option '" + name + "'" + inGroup(group) +
                                     " has no default value.");
    }
    return *value;
}

namespace generation {

std::string Stub_impl<Cpp, Option, Option>::qualifiedTypeName(Option const& option,
                                                              Data<Cpp, Option> const&) const {
    auto const& ref = typeRefOf(option);
    return cppStub(ref).qualifiedTypeName(ref, ref.data<Cpp>());
}

std::string Stub_impl<Sml, Option, Option>::qualifiedTypeName(Option const& option,
                                                              Data<Sml, Option> const&,
                                                              unsigned int flags) const {
    auto const& ref = typeRefOf(option);
    return smlStub(ref).qualifiedTypeName(ref, ref.data<Sml>(), flags);
}

} // namespace generation

} // namespace veltran::options_codegen
