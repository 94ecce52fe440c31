#include "descrParser/io/AttributeReading.hpp"

#include "descrParser/io/AttributesKey.hpp"

#include <iostream>

namespace treeBinder::detail {

namespace {

std::string textOf(AttributePosition const& where) {
    return where.second->second.data();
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
    std::string text = textOf(where);
    eraseAttribute(node, where);
    return text;
}

template <>
unsigned short getAttribute<unsigned short>(std::string const& name,
                                            boost::property_tree::ptree& node) {
    auto const where = findAttribute(name, node);
    // Converted before erasing, so that a text that fails stays in the tree.
    auto const value = boost::lexical_cast<unsigned short>(textOf(where));
    eraseAttribute(node, where);
    return value;
}

template <>
boost::optional<std::string> getOptionalAttribute<std::string>(std::string const& name,
                                                               boost::property_tree::ptree& node) {
    try {
        return getAttribute<std::string>(name, node);
    } catch (AttributeNotFound const&) {
        return boost::none;
    }
}

template <>
boost::optional<bool> getOptionalAttribute<bool>(std::string const& name,
                                                 boost::property_tree::ptree& node) {
    auto const text = getOptionalAttribute<std::string>(name, node);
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
