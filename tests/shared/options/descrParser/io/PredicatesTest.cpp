#include "descrParser/io/And.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/HasValue.hpp"
#include "descrParser/io/HasValueIn.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/Not.hpp"
#include "descrParser/io/Or.hpp"
#include "descrParser/io/PredicateDefinition.hpp"
#include "descrParser/io/PredicateReference.hpp"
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

// Reads the element `tag` of `xml` through the stub registered under its tag,
// as the reader of a condition does.
std::shared_ptr<Predicate> readPredicate(std::string const& xml, std::string const& tag) {
    ptree node = parseElement(xml, tag);
    auto const& stub =
        *veltran::util::Dictionary<std::string, registration::PredicateFamily>::instances().at(tag);
    return stub.create(node);
}

std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

TEST(PredicateElements, EachTagIsReadAsItsClassWithItsStub) {
    struct Case {
        std::string xml;
        std::string tag;
        registration::PredicateClassStub_base const& stub;
    };
    std::vector<Case> const cases{
        {"<and/>", "and", And::getStub_impl()},
        {"<or/>", "or", Or::getStub_impl()},
        {"<not/>", "not", Not::getStub_impl()},
        {R"(<isSet name="a"/>)", "isSet", IsSet::getStub_impl()},
        {R"(<hasValue name="a" value="v"/>)", "hasValue", HasValue::getStub_impl()},
        {R"(<hasValueIn name="a" domain="v,w"/>)", "hasValueIn", HasValueIn::getStub_impl()},
        {R"(<predicate id="p"/>)", "predicate", PredicateReference::getStub_impl()},
    };
    auto const& registry =
        veltran::util::Dictionary<std::string, registration::PredicateFamily>::instances();
    for (auto const& [xml, tag, stub] : cases) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(registry.at(tag), &stub);
        auto const element = readPredicate(xml, tag);
        EXPECT_EQ(&element->getStub(), &stub);
        EXPECT_EQ(stub.key, tag);
    }
    EXPECT_NE(dynamic_cast<PredicateReference const*>(
                  readPredicate(R"(<predicate id="p"/>)", "predicate").get()),
              nullptr);
}

TEST(PredicateElements, MissingRequiredAttributesAreWarnedAboutAndReadEmpty) {
    std::string const referenceHeader =
        "shared/options/descrParser/export/include/descrParser/io/PredicateReference.hpp";
    struct Case {
        std::string xml;
        std::string tag;
        std::string warnings;
    };
    std::vector<Case> const cases{
        {"<isSet/>", "isSet",
         "export/include/descrParser/io/IsSet.hpp:22:Attribute 'IsSet_base::name' not found.\n"},
        {"<hasValue/>", "hasValue",
         "export/include/descrParser/io/HasValue.hpp:22:Attribute 'HasValue_base::name' not "
         "found.\n"
         "export/include/descrParser/io/HasValue.hpp:22:Attribute 'HasValue_base::value' not "
         "found.\n"},
        {R"(<hasValue name="a"/>)", "hasValue",
         "export/include/descrParser/io/HasValue.hpp:22:Attribute 'HasValue_base::value' not "
         "found.\n"},
        {"<hasValueIn/>", "hasValueIn",
         "export/include/descrParser/io/HasValueIn.hpp:22:Attribute 'HasValueIn_base::name' not "
         "found.\n"
         "export/include/descrParser/io/HasValueIn.hpp:22:Attribute 'HasValueIn_base::domain' "
         "not found.\n"},
        {"<predicate/>", "predicate",
         referenceHeader + ":20:Attribute 'PredicateReference_base::id' not found.\n"},
        // Optional attributes are silent.
        {"<and/>", "and", ""},
        {R"(<isSet name="a"/>)", "isSet", ""},
    };
    for (auto const& [xml, tag, warnings] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        readPredicate(xml, tag);
        EXPECT_EQ(capture.text(), warnings);
    }

    testSupport::StderrCapture capture;
    auto const hasValue = readPredicate("<hasValue/>", "hasValue");
    auto const& values = dynamic_cast<HasValue const&>(*hasValue);
    EXPECT_EQ(values.name, "");
    EXPECT_EQ(values.value, "");
}

TEST(PredicateElements, UndeclaredContentIsReportedAndRefused) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string reports;
    };
    std::vector<Case> const cases{
        {R"(<isSet name="a" foo="1"/>)", "isSet",
         "Some attributes remain for class '" + classIdOf("IsSet") + "':\n\t- foo\n" +
             "Some data remain for class '" + classIdOf("IsSet") + "':\n\t- <xmlattr>\n"},
        {R"(<hasValueIn name="a" domain="d"><isSet name="b"/></hasValueIn>)", "hasValueIn",
         "Some data remain for class '" + classIdOf("HasValueIn") + "':\n\t- isSet\n"},
        {R"(<and><isSet name="a"/><messageOverload key="k" value="v"/></and>)", "and",
         "Some data remain for class '" + classIdOf("And") + "':\n\t- messageOverload\n"},
        {R"(<or id="x"><unknown/></or>)", "or",
         "Some attributes remain for class '" + classIdOf("Or") + "':\n\t- id\n" +
             "Some data remain for class '" + classIdOf("Or") + "':\n\t- <xmlattr>\n\t- unknown\n"},
        // A refused child is reported for its own class, then refuses its
        // parent in turn.
        {R"(<not><predicate id="p" when="q"/></not>)", "not",
         "Some attributes remain for class '" + classIdOf("PredicateReference") + "':\n\t- when\n" +
             "Some data remain for class '" + classIdOf("PredicateReference") +
             "':\n\t- <xmlattr>\n"},
    };
    for (auto const& [xml, tag, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        EXPECT_THROW(readPredicate(xml, tag), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
    }
}

TEST(PredicateElements, BooleanValueOfIsSetKeepsItsAbsence) {
    struct Case {
        std::string xml;
        boost::optional<bool> value;
    };
    std::vector<Case> const cases{
        {R"(<isSet name="a"/>)", boost::none},
        {R"(<isSet name="a" value="false"/>)", false},
        {R"(<isSet name="a" value="yes"/>)", false},
        {R"(<isSet name="a" value=" trueish"/>)", true},
    };
    for (auto const& [xml, value] : cases) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(dynamic_cast<IsSet const&>(*readPredicate(xml, "isSet")).value, value);
    }
}

TEST(PredicateElements, WritingBackGivesAttributesInOrderThenChildren) {
    auto const element = readPredicate(R"(<and when="w">
        <isSet name="a"/>
        <or><isSet value="yes" name="b"/><hasValue value="v" name="c"/></or>
        <not><predicate id="p"/></not>
        <hasValueIn domain="x,,y" name="d"/>
    </and>)",
                                       "and");

    EXPECT_EQ(treeText(element->getStub().dump(element)), "<xmlattr>\n"
                                                          "  when = \"w\"\n"
                                                          "isSet\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"a\"\n"
                                                          "or\n"
                                                          "  isSet\n"
                                                          "    <xmlattr>\n"
                                                          "      name = \"b\"\n"
                                                          "      value = \"false\"\n"
                                                          "  hasValue\n"
                                                          "    <xmlattr>\n"
                                                          "      name = \"c\"\n"
                                                          "      value = \"v\"\n"
                                                          "not\n"
                                                          "  predicate\n"
                                                          "    <xmlattr>\n"
                                                          "      id = \"p\"\n"
                                                          "hasValueIn\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"d\"\n"
                                                          "    domain = \"x,,y\"\n");
    EXPECT_EQ(treeText(readPredicate("<or/>", "or")->getStub().dump(readPredicate("<or/>", "or"))),
              "");
}

TEST(PredicateElements, PredicateTagIsAReferenceInsideConditionsAndADefinitionUnderAGroup) {
    ptree node =
        parseElement(R"(<predicate id="def"><predicate id="ref"/></predicate>)", "predicate");
    auto const definition = treeBinder::create<PredicateDefinition>(node);

    EXPECT_EQ(definition->id, "def");
    ASSERT_EQ(definition->derivedChildren.size(), 1u);
    EXPECT_EQ(dynamic_cast<PredicateReference const&>(*definition->derivedChildren[0]).id, "ref");
}

} // namespace
} // namespace veltran::options_codegen::io
