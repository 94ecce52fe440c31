/*
 * Carries the attributes of an option element between a property tree and typed fields.
 * createAttributes fills an Attributes struct from a node, the constructor takes its fields over,
 * and dumpAttributes writes them back; dump then adds the child members to the same tree. Only the
 * name is required, while the other attributes are held as boost::optional, so an absent one stays
 * distinct from an empty or false one.
 */
#include "descrParser/io/Option.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite optionBaseSite{
    "shared/options/descrParser/export/include/descrParser/io/Option.hpp", 45, "Option_base"};
} // namespace

// The arguments are matched by position, and neighbours share types: five optional bools in a row,
// then six optional strings. Swapping two of them, say hidden and internal, still compiles, so the
// order here and in the return statement of createAttributes must change together.
Option_base::Attributes::Attributes(
    std::string const& name, boost::optional<std::string> const& category,
    boost::optional<std::string> const& type, boost::optional<bool> const& calledProgName,
    boost::optional<bool> const& extraFlag, boost::optional<bool> const& hidden,
    boost::optional<bool> const& internal,
    boost::optional<bool> const& internalDebugForbidMasterAccess,
    boost::optional<std::string> const& defaultValue,
    boost::optional<std::string> const& multiOccurrencePolicy,
    boost::optional<std::string> const& stopAfterChecking,
    boost::optional<std::string> const& storage, boost::optional<std::string> const& synonyms,
    boost::optional<std::string> const& tor)
    : name(name), category(category), type(type), calledProgName(calledProgName),
      extraFlag(extraFlag), hidden(hidden), internal(internal),
      internalDebugForbidMasterAccess(internalDebugForbidMasterAccess), defaultValue(defaultValue),
      multiOccurrencePolicy(multiOccurrencePolicy), stopAfterChecking(stopAfterChecking),
      storage(storage), synonyms(synonyms), tor(tor) {}

Option_base::Option_base(Attributes const& attributes)
    : name(attributes.name), category(attributes.category), type(attributes.type),
      calledProgName(attributes.calledProgName), extraFlag(attributes.extraFlag),
      hidden(attributes.hidden), internal(attributes.internal),
      internalDebugForbidMasterAccess(attributes.internalDebugForbidMasterAccess),
      defaultValue(attributes.defaultValue),
      multiOccurrencePolicy(attributes.multiOccurrencePolicy),
      stopAfterChecking(attributes.stopAfterChecking), storage(attributes.storage),
      synonyms(attributes.synonyms), tor(attributes.tor) {}

Option_base::Attributes Option_base::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const name = reader.required(optionBaseSite, "name");
    auto const category = reader.optional("category");
    auto const type = reader.optional("type");
    // The explicit bool asks for a converted value, while the calls without a template argument
    // give text. Three outcomes are kept apart: absent, true and false.
    auto const calledProgName = reader.optional<bool>("calledProgName");
    auto const extraFlag = reader.optional<bool>("extraFlag");
    auto const hidden = reader.optional<bool>("hidden");
    auto const internal = reader.optional<bool>("internal");
    auto const internalDebugForbidMasterAccess =
        reader.optional<bool>("internalDebugForbidMasterAccess");
    // The key default is a C++ keyword, so the field has to be called something else: default="3"
    // is read into defaultValue as the text 3 and written back under default.
    auto const defaultValue = reader.optional("default");
    auto const multiOccurrencePolicy = reader.optional("multiOccurrencePolicy");
    auto const stopAfterChecking = reader.optional("stopAfterChecking");
    auto const storage = reader.optional("storage");
    auto const synonyms = reader.optional("synonyms");
    auto const tor = reader.optional("tor");
    return Attributes(name, category, type, calledProgName, extraFlag, hidden, internal,
                      internalDebugForbidMasterAccess, defaultValue, multiOccurrencePolicy,
                      stopAfterChecking, storage, synonyms, tor);
}

// The fourteen keys repeat those in createAttributes. An attribute added to only one of the two
// functions would be dropped either on reading or on writing back.
void Option_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("name", node, name);
    putOptionalAttribute("category", node, category);
    putOptionalAttribute("type", node, type);
    putOptionalAttribute("calledProgName", node, calledProgName);
    putOptionalAttribute("extraFlag", node, extraFlag);
    putOptionalAttribute("hidden", node, hidden);
    putOptionalAttribute("internal", node, internal);
    putOptionalAttribute("internalDebugForbidMasterAccess", node, internalDebugForbidMasterAccess);
    putOptionalAttribute("default", node, defaultValue);
    putOptionalAttribute("multiOccurrencePolicy", node, multiOccurrencePolicy);
    putOptionalAttribute("stopAfterChecking", node, stopAfterChecking);
    putOptionalAttribute("storage", node, storage);
    putOptionalAttribute("synonyms", node, synonyms);
    putOptionalAttribute("tor", node, tor);
}

boost::property_tree::ptree Option_base::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    // MemberAccessors tells which child members to write; they go into the tree that already holds
    // the attributes.
    treeBinder::dumpMembers(tree, *this, MemberAccessors{});
    return tree;
}

std::string const& Option_base_messageOverload::name() {
    // The static string outlives the call, so the returned reference stays valid for the caller.
    static std::string const tag = "messageOverload";
    return tag;
}

} // namespace veltran::options_codegen::io
