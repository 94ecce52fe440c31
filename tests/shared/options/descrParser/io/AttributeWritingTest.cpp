/*
 * Checks how single attributes are written into a property tree by comparing the text of the whole
 * tree. putAttribute appends one value in its text form under the node's <xmlattr> child, and
 * putOptionalAttribute does so only when the optional holds a value. Each test builds up one tree
 * over several calls and then compares it.
 */
#include "descrParser/io/AttributeWriting.hpp"

#include "support/TreeText.hpp"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

namespace {

using boost::property_tree::ptree;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

TEST(PutAttribute, WritesTextsBooleansAndNumbersInTheirNormalForm) {
    ptree node;

    putAttribute("text", node, std::string("a.b"));
    putAttribute("empty", node, std::string());
    putAttribute("yes", node, true);
    putAttribute("no", node, false);
    putAttribute("zero", node, static_cast<unsigned short>(0));
    putAttribute("max", node, static_cast<unsigned short>(65535));

    EXPECT_EQ(testSupport::treeText(node), "<xmlattr>\n"
                                           "  text = \"a.b\"\n"
                                           "  empty = \"\"\n"
                                           "  yes = \"true\"\n"
                                           "  no = \"false\"\n"
                                           "  zero = \"0\"\n"
                                           "  max = \"65535\"\n");
}

TEST(PutAttribute, AppendsAfterExistingContentAndReplacesNothing) {
    ptree node;
    node.push_back({"child", ptree()});

    // The same name twice gives two entries, 1 then 2. The dot stays part of the name, although
    // ptree::put would take it as a path separator.
    putAttribute("a.b", node, std::string("1"));
    putAttribute("a.b", node, std::string("2"));

    EXPECT_EQ(testSupport::treeText(node), "child = \"\"\n"
                                           "<xmlattr>\n"
                                           "  a.b = \"1\"\n"
                                           "  a.b = \"2\"\n");
}

TEST(PutOptionalAttribute, WritesOnlyASetValue) {
    ptree node;

    putOptionalAttribute("absent", node, boost::optional<std::string>());
    putOptionalAttribute("absentFlag", node, boost::optional<bool>());
    // Unset optionals must not even create an empty <xmlattr> child, or the node would no longer
    // be empty.
    EXPECT_TRUE(node.empty());

    // An empty string and false are set values, so both are written.
    putOptionalAttribute("present", node, boost::optional<std::string>(""));
    putOptionalAttribute("flag", node, boost::optional<bool>(false));
    EXPECT_EQ(testSupport::treeText(node), "<xmlattr>\n"
                                           "  present = \"\"\n"
                                           "  flag = \"false\"\n");
}

} // namespace
