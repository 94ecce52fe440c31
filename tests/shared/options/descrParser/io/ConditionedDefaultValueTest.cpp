/*
 * Covers the two classes behind the conditionedDefaultValue tag: one read from the group feature
 * registry, which carries the name of its option, and one from the option feature registry, which
 * has no name. Both are read from XML, checked member by member and written back through their
 * stub, attributes first and predicates after them. A missing required attribute gives a warning
 * and an empty string; undeclared content is reported on stderr and refused with CreationError.
 */
#include "descrParser/io/ConditionedDefaultValue.hpp"

#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/IsSet.hpp"
#include "support/ReadThroughStub.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {
namespace {

using testSupport::readThroughStub;
using testSupport::treeText;

// Narrows the group feature to its concrete class; null means that the registry built something
// else.
std::shared_ptr<ConditionedDefaultValue> readGroupElement(std::string const& xml) {
    return std::dynamic_pointer_cast<ConditionedDefaultValue>(
        readThroughStub<registration::GroupFeatureFamily>(xml, "conditionedDefaultValue"));
}

std::shared_ptr<registration::OptionFeature> readOptionElement(std::string const& xml) {
    return readThroughStub<registration::OptionFeatureFamily>(xml, "conditionedDefaultValue");
}

std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

TEST(ConditionedDefaultValueElement, GroupElementNamesItsOptionAndWritesBackInOrder) {
    testSupport::StderrCapture capture;
    // The attribute order here differs from the written one, and two flags have unusual text:
    // "yes" is read as false, and " true" with its leading space as true. Writing gives the plain
    // forms false and true, so the source text of a flag is lost.
    auto const element = readGroupElement(R"(<conditionedDefaultValue displayMessage=" true"
        forceBeforeStop="yes" value="v" name="-a" codegenPhase="" when="p">
        <isSet name="b"/>
    </conditionedDefaultValue>)");

    ASSERT_NE(element, nullptr);
    EXPECT_EQ(&element->getStub(), &ConditionedDefaultValue::getStub_impl());
    EXPECT_EQ(element->when, std::string("p"));
    // An attribute that is present but empty counts as set, so it is written back below.
    EXPECT_EQ(element->codegenPhase, std::string(""));
    EXPECT_EQ(element->name, "-a");
    EXPECT_EQ(element->value, "v");
    EXPECT_EQ(element->forceBeforeStop, false);
    EXPECT_EQ(element->displayMessage, true);
    EXPECT_EQ(element->derivedChildren.size(), 1u);
    EXPECT_EQ(treeText(element->getStub().dump(element)), "<xmlattr>\n"
                                                          "  when = \"p\"\n"
                                                          "  codegenPhase = \"\"\n"
                                                          "  name = \"-a\"\n"
                                                          "  value = \"v\"\n"
                                                          "  forceBeforeStop = \"false\"\n"
                                                          "  displayMessage = \"true\"\n"
                                                          "isSet\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"b\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(ConditionedDefaultValueElement, OptionElementNamesNoOptionAndWritesBackInOrder) {
    auto const element = readOptionElement(
        R"(<conditionedDefaultValue value="v" forceBeforeStop="true"><isSet name="b"/>
           </conditionedDefaultValue>)");

    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->stub, &ConditionedDefaultValue_ODN::getStub_impl());
    // A static_cast checks nothing at run time; the stub comparison above is what shows that the
    // object has this class.
    auto const& data = static_cast<ConditionedDefaultValue_ODN const&>(*element);
    // Attributes absent from the source stay unset, and the expected output below has no line for
    // them.
    EXPECT_FALSE(data.when);
    EXPECT_FALSE(data.codegenPhase);
    EXPECT_EQ(data.value, "v");
    EXPECT_EQ(data.forceBeforeStop, true);
    EXPECT_FALSE(data.displayMessage);
    EXPECT_EQ(treeText(element->stub->dump(element)), "<xmlattr>\n"
                                                      "  value = \"v\"\n"
                                                      "  forceBeforeStop = \"true\"\n"
                                                      "isSet\n"
                                                      "  <xmlattr>\n"
                                                      "    name = \"b\"\n");
}

TEST(ConditionedDefaultValueElement, MissingNameAndValueAreWarnedAboutAndReadEmpty) {
    testSupport::StderrCapture capture;
    auto const group = readGroupElement(R"(<conditionedDefaultValue when="p"/>)");
    // Calling take also empties the capture, so the same object serves the next read without the
    // old lines.
    EXPECT_EQ(capture.take(),
              "export/include/descrParser/io/ConditionedDefaultValue.hpp:26:Attribute "
              "'ConditionedDefaultValue_base::name' not found.\n"
              "export/include/descrParser/io/ConditionedDefaultValue.hpp:26:Attribute "
              "'ConditionedDefaultValue_base::value' not found.\n");
    EXPECT_EQ(group->name, "");
    EXPECT_EQ(group->value, "");

    auto const option = readOptionElement(R"(<conditionedDefaultValue when="p"/>)");
    // Only value is warned about, since this class has no name. The location has no directory
    // part, unlike the two above.
    EXPECT_EQ(capture.take(), "ConditionedDefaultValue.hpp:95:Attribute "
                              "'ConditionedDefaultValue_ODN_base::value' not found.\n");
    EXPECT_EQ(static_cast<ConditionedDefaultValue_ODN const&>(*option).value, "");
}

TEST(ConditionedDefaultValueElement, UndeclaredContentIsReportedAndRefused) {
    testSupport::StderrCapture capture;
    // The group-level class requires name, but this one does not declare it, so an element that is
    // valid in a group is refused in an option.
    EXPECT_THROW(readOptionElement(R"(<conditionedDefaultValue name="-a" value="v"/>)"),
                 treeBinder::CreationError);
    EXPECT_EQ(capture.take(), "Some attributes remain for class '" +
                                  classIdOf("ConditionedDefaultValue_ODN") + "':\n\t- name\n" +
                                  "Some data remain for class '" +
                                  classIdOf("ConditionedDefaultValue_ODN") + "':\n\t- <xmlattr>\n");

    // A set element is an action, not a predicate, so it is left over. Both attributes were taken,
    // which is why <xmlattr> is not in the report.
    EXPECT_THROW(readGroupElement(R"(<conditionedDefaultValue name="-a" value="v">
                                       <set name="-a" value="w"/>
                                     </conditionedDefaultValue>)"),
                 treeBinder::CreationError);
    EXPECT_EQ(capture.take(), "Some data remain for class '" +
                                  classIdOf("ConditionedDefaultValue") + "':\n\t- set\n");
}

} // namespace
} // namespace veltran::options_codegen::io
