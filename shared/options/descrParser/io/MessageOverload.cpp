/*
 * Turns an element with a key and a value attribute into an object and back. createAttributes
 * reads both from the tree node as required, the constructor takes them from the Attributes
 * struct, and dumpAttributes puts them back. dump leaves the building of the tree to the shared
 * dumpElement.
 */
#include "descrParser/io/MessageOverload.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::putAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite messageOverloadSite{
    "shared/options/descrParser/export/include/descrParser/io/MessageOverload.hpp", 18,
    "MessageOverload"};
} // namespace

MessageOverload::Attributes::Attributes(std::string const& key, std::string const& value)
    : key(key), value(value) {}

MessageOverload::MessageOverload(Attributes const& attributes)
    : key(attributes.key), value(attributes.value) {}

MessageOverload::Attributes MessageOverload::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const key = reader.required(messageOverloadSite, "key");
    auto const value = reader.required(messageOverloadSite, "value");
    return Attributes(key, value);
}

// The names must match those in createAttributes, or a written element could not be read again.
void MessageOverload::dumpAttributes(boost::property_tree::ptree& node) const {
    putAttribute("key", node, key);
    putAttribute("value", node, value);
}

boost::property_tree::ptree MessageOverload::dump() const {
    return treeBinder::dumpElement(*this);
}

} // namespace veltran::options_codegen::io
