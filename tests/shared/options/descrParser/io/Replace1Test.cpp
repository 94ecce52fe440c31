#include "descrParser/io/Replace1.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/IsSet.hpp"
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

// Reads a `replace1` element through the stub registered under its tag, as
// the reader of a group does.
std::shared_ptr<Replace1> readReplace1(std::string const& xml) {
    ptree node = parseElement(xml, "replace1");
    auto const& stub =
        *veltran::util::Dictionary<std::string, registration::GroupFeatureFamily>::instances().at(
            "replace1");
    auto const feature = stub.create(node);
    EXPECT_EQ(&feature->getStub(), &Replace1::getStub_impl());
    return std::dynamic_pointer_cast<Replace1>(feature);
}

std::string const header = "export/include/descrParser/io/Replace1.hpp";

TEST(Replace1Element, KeepsItsAttributesConditionAndValueSpecificationsInOrder) {
    testSupport::StderrCapture capture;
    auto const element = readReplace1(R"(<replace1 newOptions="n,m" oldOptions="o" when="w"
            codegenPhase="late">
          <valueSpec oldValues="1" newValues="one">
            <allNewValues>one</allNewValues>
            <allOldValues>1</allOldValues>
            <allNewValues>uno</allNewValues>
            <allOldValues>01</allOldValues>
          </valueSpec>
          <isSet name="o"/>
          <valueSpec oldValues="2" newValues="two"/>
        </replace1>)");

    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->when, boost::optional<std::string>("w"));
    EXPECT_EQ(element->codegenPhase, boost::optional<std::string>("late"));
    EXPECT_EQ(element->oldOptions, "o");
    EXPECT_EQ(element->newOptions, "n,m");
    ASSERT_EQ(element->derivedChildren.size(), 1u);
    EXPECT_EQ(dynamic_cast<IsSet const&>(*element->derivedChildren[0]).name, "o");
    ASSERT_EQ(element->valueSpecs.size(), 2u);
    auto const& first = *element->valueSpecs[0];
    EXPECT_EQ(first.oldValues, "1");
    EXPECT_EQ(first.newValues, "one");
    EXPECT_EQ(first.allOldValues, (std::vector<std::string>{"1", "01"}));
    EXPECT_EQ(first.allNewValues, (std::vector<std::string>{"one", "uno"}));
    EXPECT_EQ(element->valueSpecs[1]->oldValues, "2");
    EXPECT_EQ(capture.text(), "");

    // Attributes in declaration order, then the condition, then the value
    // specifications, each with all its old values first.
    std::string const written = "<xmlattr>\n"
                                "  when = \"w\"\n"
                                "  codegenPhase = \"late\"\n"
                                "  oldOptions = \"o\"\n"
                                "  newOptions = \"n,m\"\n"
                                "isSet\n"
                                "  <xmlattr>\n"
                                "    name = \"o\"\n"
                                "valueSpec\n"
                                "  <xmlattr>\n"
                                "    oldValues = \"1\"\n"
                                "    newValues = \"one\"\n"
                                "  allOldValues = \"1\"\n"
                                "  allOldValues = \"01\"\n"
                                "  allNewValues = \"one\"\n"
                                "  allNewValues = \"uno\"\n"
                                "valueSpec\n"
                                "  <xmlattr>\n"
                                "    oldValues = \"2\"\n"
                                "    newValues = \"two\"\n";
    EXPECT_EQ(treeText(Replace1::getStub_impl().dump(element)), written);
    EXPECT_EQ(treeText(element->Replace1_base::dump()), written);
}

TEST(Replace1Element, WithoutOptionalPartsWritesItsTwoRequiredAttributesOnly) {
    auto const element = readReplace1(R"(<replace1 oldOptions="o" newOptions=""/>)");
    EXPECT_EQ(element->when, boost::none);
    EXPECT_EQ(element->codegenPhase, boost::none);
    EXPECT_TRUE(element->valueSpecs.empty());
    EXPECT_EQ(treeText(element->Replace1_base::dump()), "<xmlattr>\n"
                                                        "  oldOptions = \"o\"\n"
                                                        "  newOptions = \"\"\n");
}

TEST(Replace1Element, MissingRequiredAttributesAreWarnedAboutAndReadEmpty) {
    testSupport::StderrCapture capture;
    auto const element = readReplace1("<replace1><valueSpec/></replace1>");
    EXPECT_EQ(capture.text(),
              header + ":34:Attribute 'Replace1_base::oldOptions' not found.\n" + header +
                  ":34:Attribute 'Replace1_base::newOptions' not found.\n" + header +
                  ":25:Attribute 'Replace1ValueSpec::oldValues' not found.\n" + header +
                  ":25:Attribute 'Replace1ValueSpec::newValues' not found.\n");
    EXPECT_EQ(element->oldOptions, "");
    EXPECT_EQ(element->valueSpecs.at(0)->newValues, "");
}

TEST(Replace1Element, UndeclaredContentIsRefused) {
    std::string const valueSpecId =
        treeBinder::detail::classId("veltran::options_codegen::io::Replace1ValueSpec");
    std::string const replaceId =
        treeBinder::detail::classId("veltran::options_codegen::io::Replace1");
    struct Case {
        std::string xml;
        std::string reports;
    };
    std::vector<Case> const cases{
        {R"(<replace1 oldOptions="o" newOptions="n" value="v"/>)",
         "Some attributes remain for class '" + replaceId + "':\n\t- value\n" +
             "Some data remain for class '" + replaceId + "':\n\t- <xmlattr>\n"},
        {R"(<replace1 oldOptions="o" newOptions="n"><valueSpec oldValues="a" newValues="b">
             <isSet name="o"/></valueSpec></replace1>)",
         "Some data remain for class '" + valueSpecId + "':\n\t- isSet\n"},
        // A text member carrying an attribute is refused without a report.
        {R"(<replace1 oldOptions="o" newOptions="n"><valueSpec oldValues="a" newValues="b">
             <allOldValues x="1">a</allOldValues></valueSpec></replace1>)",
         ""},
    };
    for (auto const& [xml, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        EXPECT_THROW(readReplace1(xml), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
    }
}

} // namespace
} // namespace veltran::options_codegen::io
