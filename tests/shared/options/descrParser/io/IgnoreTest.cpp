/*
 * Checks the two classes that share the tag `ignore`: `Ignore`, found through the family of group
 * features, and `Ignore_ODN`, found through the family of option features. One helper per family
 * reads the XML through the registered stub, and the tests compare fields, dumps and stderr text.
 * The group form needs a `name`, while the option form does not know that attribute and refuses it
 * as leftover content.
 */
#include "descrParser/io/Ignore.hpp"

#include "descrParser/Ignore.hpp"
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

std::shared_ptr<Ignore> readGroupElement(std::string const& xml) {
    return std::dynamic_pointer_cast<Ignore>(
        readThroughStub<registration::GroupFeatureFamily>(xml, "ignore"));
}

// Returns the base type, so callers reach the concrete class through `stub` or a cast of their
// own.
std::shared_ptr<registration::OptionFeature> readOptionElement(std::string const& xml) {
    return readThroughStub<registration::OptionFeatureFamily>(xml, "ignore");
}

std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

TEST(IgnoreElement, GroupElementNamesItsOptionAndWritesBackInOrder) {
    testSupport::StderrCapture capture;
    auto const element = readGroupElement(
        R"(<ignore value="" name="-a" codegenPhase="late" when="p"><isSet name="b"/></ignore>)");

    ASSERT_NE(element, nullptr);
    EXPECT_EQ(&element->getStub(), &Ignore::getStub_impl());
    EXPECT_EQ(element->name, "-a");
    // An attribute given as empty text counts as present: `value=""` yields a set optional holding
    // "", and it is written back below.
    EXPECT_EQ(element->value, std::string(""));
    EXPECT_EQ(element->codegenPhase, std::string("late"));
    // The order of writing is fixed by the class, not by the input: `value`, `name`,
    // `codegenPhase`, `when` come back reversed, with the child condition after the attributes.
    EXPECT_EQ(treeText(element->getStub().dump(element)), "<xmlattr>\n"
                                                          "  when = \"p\"\n"
                                                          "  codegenPhase = \"late\"\n"
                                                          "  name = \"-a\"\n"
                                                          "  value = \"\"\n"
                                                          "isSet\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"b\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(IgnoreElement, OptionElementNamesNoOptionAndHasNoRequiredAttribute) {
    testSupport::StderrCapture capture;
    auto const bare = readOptionElement("<ignore/>");
    EXPECT_EQ(bare->stub, &Ignore_ODN::getStub_impl());
    EXPECT_FALSE(static_cast<Ignore_ODN const&>(*bare).value);
    // With no attribute set, even the `<xmlattr>` node is left out, so the dump is completely
    // empty.
    EXPECT_EQ(treeText(bare->stub->dump(bare)), "");

    auto const element = readOptionElement(R"(<ignore value="v" when="p"/>)");
    EXPECT_EQ(treeText(element->stub->dump(element)), "<xmlattr>\n"
                                                      "  when = \"p\"\n"
                                                      "  value = \"v\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(IgnoreElement, MissingNameOfTheGroupElementIsWarnedAboutAndReadEmpty) {
    testSupport::StderrCapture capture;
    auto const element = readGroupElement(R"(<ignore when="p"/>)");
    EXPECT_EQ(capture.text(),
              "export/include/descrParser/io/Ignore.hpp:23:Attribute 'Ignore_base::name' not "
              "found.\n");
    EXPECT_EQ(element->name, "");
    // `value` is optional, so its absence adds nothing to the warning text checked above.
    EXPECT_FALSE(element->value);
}

TEST(IgnoreElement, UndeclaredContentIsReportedAndRefused) {
    testSupport::StderrCapture capture;
    EXPECT_THROW(readOptionElement(R"(<ignore name="-a"/>)"), treeBinder::CreationError);
    // `take` must also clear the captured text, because the second check below expects its own
    // report alone.
    EXPECT_EQ(capture.take(), "Some attributes remain for class '" + classIdOf("Ignore_ODN") +
                                  "':\n\t- name\n" + "Some data remain for class '" +
                                  classIdOf("Ignore_ODN") + "':\n\t- <xmlattr>\n");

    // `name` is consumed here, so there is no report about attributes; the child `remove` is what
    // stays behind, whereas `isSet` is accepted as a condition.
    EXPECT_THROW(readGroupElement(R"(<ignore name="-a"><remove name="-a"/></ignore>)"),
                 treeBinder::CreationError);
    EXPECT_EQ(capture.take(),
              "Some data remain for class '" + classIdOf("Ignore") + "':\n\t- remove\n");
}

} // namespace
} // namespace veltran::options_codegen::io
