#include "descrParser/io/AttributeReading.hpp"

#include "descrParser/io/AttributesKey.hpp"
#include "descrParser/io/UnsignedShortText.hpp"

#include <boost/lexical_cast.hpp>
#include <iostream>
#include <typeinfo>

namespace treeBinder::detail {

namespace {

std::string const& textOf(AttributePosition const& where) {
    return where.second->second.data();
}

// The text as boost::lexical_cast<unsigned short> reads it, without handing
// it to Boost, whose conversion is not safe on every text.
unsigned short toUnsignedShort(std::string const& text) {
    auto const value = readUnsignedShort(text);
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(unsigned short));
    }
    return *value;
}

// Elements carry few attributes and leave out most of those their class
// declares: the attributes are looked through in order, a name of another
// length passed over without comparing its characters, which costs less than
// a lookup through the ordered index.
bool namesAttribute(boost::property_tree::ptree const& attributes, std::string const& name) {
    for (auto const& attribute : attributes) {
        if (attribute.first.size() == name.size() && attribute.first == name) {
            return true;
        }
    }
    return false;
}

void listKeys(boost::property_tree::ptree const& node) {
    for (auto const& child : node) {
        std::cerr << "\t- " << child.first << "\n";
    }
}

} // namespace

template <>
std::string getAttribute<std::string>(std::string const& name, boost::property_tree::ptree& node) {
    auto const where = findAttribute(name, node);
    // The attribute is erased at once, so its text is taken, not copied.
    std::string text = std::move(where.second->second.data());
    eraseAttribute(node, where);
    return text;
}

template <>
unsigned short getAttribute<unsigned short>(std::string const& name,
                                            boost::property_tree::ptree& node) {
    auto const where = findAttribute(name, node);
    // Converted before erasing, so that a text that fails stays in the tree.
    auto const value = toUnsignedShort(textOf(where));
    eraseAttribute(node, where);
    return value;
}

bool hasAttributes(boost::property_tree::ptree const& node) {
    return node.find(attributesKey) != node.not_found();
}

template <>
boost::optional<std::string> getOptionalAttribute<std::string>(std::string const& name,
                                                               boost::property_tree::ptree& node) {
    return AttributeReader(node).optional(name);
}

template <>
boost::optional<bool> getOptionalAttribute<bool>(std::string const& name,
                                                 boost::property_tree::ptree& node) {
    return AttributeReader(node).optional<bool>(name);
}

AttributeReader::AttributeReader(boost::property_tree::ptree& node)
    : node(node), attributes(lookUp(node)) {}

boost::property_tree::ptree* AttributeReader::lookUp(boost::property_tree::ptree& node) {
    auto const found = node.find(attributesKey);
    return found == node.not_found() ? nullptr : &found->second;
}

bool AttributeReader::has(std::string const& name) {
    if (removed) {
        attributes = lookUp(node);
        removed = false;
    }
    return attributes && namesAttribute(*attributes, name);
}

template <>
boost::optional<std::string> AttributeReader::optional<std::string>(std::string const& name) {
    // Most optional attributes are absent: looking first spares raising and
    // catching the lookup's exception for each of them.
    if (!has(name)) {
        return boost::none;
    }
    return consume([&] { return getAttribute<std::string>(name, node); });
}

template <> boost::optional<bool> AttributeReader::optional<bool>(std::string const& name) {
    auto const text = optional<std::string>(name);
    if (!text) {
        return boost::none;
    }
    return boost::lexical_cast<bool, std::string>(*text);
}

void reportMissingAttribute(AttributeSite const& site, std::string const& name) {
    std::cerr << site.headerPath << ":" << site.line << ":Attribute '" << site.className
              << "::" << name << "' not found." << std::endl;
}

std::string classId(char const* qualifiedName) {
    return std::string("std::shared_ptr<_Tp> treeBinder::create(boost::property_tree::ptree&) "
                       "[with _IoClass = ") +
           qualifiedName +
           "; boost::property_tree::ptree = "
           "boost::property_tree::basic_ptree<std::__cxx11::basic_string<char>, "
           "std::__cxx11::basic_string<char> >]";
}

void reportRemainingAttributes(std::string const& classId, boost::property_tree::ptree& node) {
    auto const attributes = node.find(attributesKey);
    if (attributes == node.not_found()) {
        return;
    }
    std::cerr << "Some attributes remain for class '" << classId << "':\n";
    listKeys(attributes->second);
}

void reportRemainingData(std::string const& classId, boost::property_tree::ptree& node) {
    if (node.empty()) {
        return;
    }
    std::cerr << "Some data remain for class '" << classId << "':\n";
    listKeys(node);
}

} // namespace treeBinder::detail
