#include "descrParser/io/AttributeWriting.hpp"

#include "descrParser/io/AttributesKey.hpp"

#include <boost/lexical_cast.hpp>

namespace treeBinder::detail {

namespace {

boost::property_tree::ptree& attributesOf(boost::property_tree::ptree& node) {
    auto const attributes = node.find(attributesKey);
    if (attributes != node.not_found()) {
        return attributes->second;
    }
    return node.push_back({attributesKey, boost::property_tree::ptree()})->second;
}

} // namespace

void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  std::string const& value) {
    // push_back, not put: attribute names are keys, not paths to split at ".".
    attributesOf(node).push_back({name, boost::property_tree::ptree(value)});
}

void putAttribute(std::string const& name, boost::property_tree::ptree& node, bool value) {
    putAttribute(name, node, std::string(value ? "true" : "false"));
}

void putAttribute(std::string const& name, boost::property_tree::ptree& node,
                  unsigned short value) {
    putAttribute(name, node, boost::lexical_cast<std::string>(value));
}

} // namespace treeBinder::detail
