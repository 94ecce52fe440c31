/*
 * Checks how an XML attribute is located in a Boost property tree node and then taken out. The
 * lookup yields two iterators, one to the attributes child and one to the attribute inside it, and
 * the removal takes that pair as its argument. Each test builds its own small node, so no state
 * passes between tests.
 */
#include "treeBinder/TreeBinder.hpp"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

namespace {

using boost::property_tree::ptree;

// An element node with the attributes given as name/value pairs, and one
// child element after them.
ptree elementWith(std::initializer_list<std::pair<std::string, std::string>> attributes) {
    ptree node;
    ptree attributesNode;
    for (auto const& [name, value] : attributes) {
        attributesNode.push_back({name, ptree(value)});
    }
    node.push_back({"<xmlattr>", attributesNode});
    node.push_back({"child", ptree("text")});
    return node;
}

TEST(FindAttribute, GivesTheAttributesChildAndTheAttributeInIt) {
    ptree node = elementWith({{"name", "a"}, {"value", "b"}});

    auto const [attributes, attribute] = treeBinder::detail::findAttribute("value", node);

    EXPECT_EQ(attributes, node.begin());
    EXPECT_EQ(attributes->first, "<xmlattr>");
    EXPECT_EQ(attribute->first, "value");
    EXPECT_EQ(attribute->second.data(), "b");
}

TEST(FindAttribute, RaisesAttributeNotFoundForAMissingAttributeOrAttributesChild) {
    ptree withOthers = elementWith({{"name", "a"}});
    EXPECT_THROW(treeBinder::detail::findAttribute("value", withOthers),
                 treeBinder::AttributeNotFound);

    // The key matches but sits directly under the node, so a lookup that searched the children too
    // would wrongly succeed.
    ptree withoutAttributes;
    withoutAttributes.push_back({"value", ptree("child named like the attribute")});
    EXPECT_THROW(treeBinder::detail::findAttribute("value", withoutAttributes),
                 treeBinder::AttributeNotFound);
}

TEST(EraseAttribute, RemovesTheAttributeAndKeepsTheOthers) {
    ptree node = elementWith({{"name", "a"}, {"value", "b"}});

    treeBinder::detail::eraseAttribute(node, treeBinder::detail::findAttribute("name", node));

    // "<xmlattr>" stays because it still holds "value"; with "child" that makes two nodes.
    ASSERT_EQ(node.size(), 2u);
    ptree const& attributes = node.front().second;
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes.front().first, "value");
    EXPECT_EQ(node.back().first, "child");
}

TEST(EraseAttribute, RemovesTheEmptiedAttributesChild) {
    ptree node = elementWith({{"name", "a"}});

    treeBinder::detail::eraseAttribute(node, treeBinder::detail::findAttribute("name", node));

    // "name" was the sole attribute, so "<xmlattr>" goes too and the size drops from 2 to 1.
    ASSERT_EQ(node.size(), 1u);
    EXPECT_EQ(node.front().first, "child");
    EXPECT_EQ(node.front().second.data(), "text");
}

} // namespace
