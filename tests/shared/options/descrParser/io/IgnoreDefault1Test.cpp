/*
 * Checks how an `ignoreDefault1` element is read into an object, written back and refused. Each
 * test passes XML text to one helper, which parses it and lets the stub found by tag build the
 * object; the tests then compare fields, the dumped tree and the text caught on stderr. A missing
 * attribute gives a warning and an object all the same, while content left over after reading ends
 * in an exception. The capture must exist before the read, or the messages would not be caught.
 */
#include "descrParser/io/IgnoreDefault1.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {
namespace {

using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

// Reads an `ignoreDefault1` element through the stub registered under its
// tag, as the reader of a group does.
std::shared_ptr<IgnoreDefault1> readIgnoreDefault1(std::string const& xml) {
    ptree node = parseElement(xml, "ignoreDefault1");
    auto const& stub =
        *veltran::util::Dictionary<std::string, registration::GroupFeatureFamily>::instances().at(
            "ignoreDefault1");
    // Creation takes what it reads out of the node, so the node cannot be const; what is left in
    // it decides whether the element is refused.
    auto const feature = stub.create(node);
    EXPECT_EQ(&feature->getStub(), &IgnoreDefault1::getStub_impl());
    return std::dynamic_pointer_cast<IgnoreDefault1>(feature);
}

TEST(IgnoreDefault1Element, IsReadAndWrittenWithItsTwoAttributesOnly) {
    testSupport::StderrCapture capture;
    auto const element =
        readIgnoreDefault1(R"(<ignoreDefault1 removalDefault="x,y" deprecated="a,,b"/>)");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->deprecated, "a,,b");
    EXPECT_EQ(element->removalDefault, "x,y");
    EXPECT_EQ(treeText(IgnoreDefault1::getStub_impl().dump(element)),
              "<xmlattr>\n"
              "  deprecated = \"a,,b\"\n"
              "  removalDefault = \"x,y\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(IgnoreDefault1Element, MissingRequiredAttributesAreWarnedAboutAndReadEmpty) {
    std::string const header = "export/include/descrParser/io/IgnoreDefault1.hpp";
    testSupport::StderrCapture capture;
    auto const element = readIgnoreDefault1("<ignoreDefault1/>");
    // Warnings carry the header path and the line of the attribute declarations, so moving those
    // declarations changes the expected text.
    EXPECT_EQ(capture.text(),
              header + ":23:Attribute 'IgnoreDefault1_base::deprecated' not found.\n" + header +
                  ":23:Attribute 'IgnoreDefault1_base::removalDefault' not found.\n");
    EXPECT_EQ(element->deprecated, "");
    EXPECT_EQ(element->removalDefault, "");
}

TEST(IgnoreDefault1Element, TakesNeitherConditionNorPhase) {
    std::string const id =
        treeBinder::detail::classId("veltran::options_codegen::io::IgnoreDefault1");
    struct Case {
        std::string xml;
        std::string reports;
    };
    // An unread attribute is reported twice, because it also keeps its `<xmlattr>` node alive:
    // with `when="p"` the two known attributes are taken, `when` stays, and so does `<xmlattr>`.
    // In the `isSet` case both attributes are consumed, so just the child is named.
    std::vector<Case> const cases{
        {R"(<ignoreDefault1 deprecated="a" removalDefault="d" when="p"/>)",
         "Some attributes remain for class '" + id + "':\n\t- when\n" +
             "Some data remain for class '" + id + "':\n\t- <xmlattr>\n"},
        {R"(<ignoreDefault1 deprecated="a" removalDefault="d" codegenPhase="late"/>)",
         "Some attributes remain for class '" + id + "':\n\t- codegenPhase\n" +
             "Some data remain for class '" + id + "':\n\t- <xmlattr>\n"},
        {R"(<ignoreDefault1 deprecated="a" removalDefault="d"><isSet name="a"/></ignoreDefault1>)",
         "Some data remain for class '" + id + "':\n\t- isSet\n"},
    };
    for (auto const& [xml, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        EXPECT_THROW(readIgnoreDefault1(xml), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
    }
}

} // namespace
} // namespace veltran::options_codegen::io
