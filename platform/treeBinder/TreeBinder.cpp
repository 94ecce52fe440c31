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
    // An element has few attributes: the first of the name in document order
    // is found by looking through them, which costs less than the ordered
    // index.
    for (auto attribute = attributesNode.begin(); attribute != attributesNode.end(); ++attribute) {
        if (attribute->first.size() == name.size() && attribute->first == name) {
            return {attributesPosition, attribute};
        }
    }
    throw AttributeNotFound{};
}

void eraseAttribute(boost::property_tree::ptree& node, AttributePosition const& where) {
    auto& attributesNode = where.first->second;
    // The last attribute goes with its "<xmlattr>" child at once.
    if (attributesNode.size() == 1) {
        node.erase(where.first);
        return;
    }
    attributesNode.erase(where.second);
}

} // namespace treeBinder::detail
