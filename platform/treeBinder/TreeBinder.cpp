#include "treeBinder/TreeBinder.hpp"

namespace treeBinder::detail {

namespace {
std::string const attributesKey = "<xmlattr>";
} // namespace

AttributePosition findAttribute(std::string const& name, boost::property_tree::ptree& node) {
    auto const attributes = node.find(attributesKey);
    if (attributes == node.not_found()) {
        throw AttributeNotFound{};
    }
    auto const attributesPosition = node.to_iterator(attributes);
    auto& attributesNode = attributesPosition->second;
    auto const attribute = attributesNode.find(name);
    if (attribute == attributesNode.not_found()) {
        throw AttributeNotFound{};
    }
    return {attributesPosition, attributesNode.to_iterator(attribute)};
}

void eraseAttribute(boost::property_tree::ptree& node, AttributePosition const& where) {
    auto& attributesNode = where.first->second;
    attributesNode.erase(where.second);
    if (attributesNode.empty()) {
        node.erase(where.first);
    }
}

} // namespace treeBinder::detail
