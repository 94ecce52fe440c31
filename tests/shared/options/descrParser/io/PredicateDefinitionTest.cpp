#include "descrParser/io/PredicateDefinition.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "support/StderrCapture.hpp"
#include "support/TestFeatures.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace io = veltran::options_codegen::io;
using boost::property_tree::ptree;
using testSupport::parseElement;
using testSupport::treeText;

std::shared_ptr<io::PredicateDefinition> readDefinition(std::string const& xml) {
    ptree node = parseElement(xml, "predicate");
    auto definition = treeBinder::create<io::PredicateDefinition>(node);
    EXPECT_EQ(treeText(node), "");
    return definition;
}

TEST(PredicateDefinitionElement, ReadsConditionIdPredicatesAndMessageOverloads) {
    testSupport::StderrCapture capture;
    auto const definition = readDefinition(R"(<predicate id="p" when="q">
        <messageOverload key="k" value="v"/>
        <testCondition option="-a"/>
        <testCondition option="-b" negated="true"/>
    </predicate>)");

    EXPECT_EQ(definition->id, "p");
    EXPECT_EQ(definition->when, boost::optional<std::string>("q"));
    ASSERT_EQ(definition->derivedChildren.size(), 2u);
    EXPECT_EQ(
        dynamic_cast<testFeatures::TestCondition const&>(*definition->derivedChildren[1]).option,
        "-b");
    ASSERT_EQ(io::PredicateDefinition_messageOverload::get(*definition).size(), 1u);
    EXPECT_EQ(definition->messageOverloads[0]->key, "k");
    EXPECT_EQ(capture.text(), "");

    EXPECT_EQ(treeText(definition->dump()), "<xmlattr>\n"
                                            "  when = \"q\"\n"
                                            "  id = \"p\"\n"
                                            "testCondition\n"
                                            "  <xmlattr>\n"
                                            "    option = \"-a\"\n"
                                            "testCondition\n"
                                            "  <xmlattr>\n"
                                            "    option = \"-b\"\n"
                                            "    negated = \"true\"\n"
                                            "messageOverload\n"
                                            "  <xmlattr>\n"
                                            "    key = \"k\"\n"
                                            "    value = \"v\"\n");
}

TEST(PredicateDefinitionElement, MissingIdIsWarnedAboutAndAbsentWhenIsNotWritten) {
    testSupport::StderrCapture capture;
    auto const definition = readDefinition("<predicate/>");

    EXPECT_EQ(capture.text(), "shared/options/descrParser/export/include/descrParser/io/"
                              "PredicateDefinition.hpp:23:Attribute 'PredicateDefinition::id' not "
                              "found.\n");
    EXPECT_EQ(definition->id, "");
    EXPECT_EQ(definition->when, boost::none);
    EXPECT_EQ(treeText(definition->dump()), "<xmlattr>\n"
                                            "  id = \"\"\n");
}

TEST(PredicateDefinitionElement, ConditionWithoutWhenIsWrittenWithoutAttributes) {
    io::WithPredicate condition(io::WithPredicate_base::Attributes(boost::none));
    EXPECT_EQ(treeText(condition.dump()), "");

    io::WithPredicate_base withWhen(io::WithPredicate_base::Attributes(std::string("p")));
    EXPECT_EQ(treeText(withWhen.dump()), "<xmlattr>\n"
                                         "  when = \"p\"\n");
}

} // namespace
