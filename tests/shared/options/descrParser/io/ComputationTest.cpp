/*
 * Reads compute, set, insert and remove elements from XML snippets and checks the resulting
 * objects, the text written back from them and the messages sent to stderr. Each snippet goes
 * through readThroughStub with a registry family and a tag, which yields an object whose stub can
 * dump it to a property tree again. A compute holds two separate child lists, predicates and
 * actions, so its output groups them whatever their order in the source. Undeclared content is
 * reported on stderr and ends in a CreationError, while a missing name only gives a warning.
 */
#include "descrParser/io/Computation.hpp"

#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/Insert.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/Modifier.hpp"
#include "descrParser/io/Not.hpp"
#include "descrParser/io/Remove.hpp"
#include "descrParser/io/Set.hpp"
#include "support/ReadThroughStub.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {
namespace {

using boost::property_tree::ptree;
using testSupport::readThroughStub;
using testSupport::treeText;

// Reads the element as a group feature and narrows it to Computation. The cast gives null when the
// object is of another class, so tests that use the result compare it with null first.
std::shared_ptr<Computation> readCompute(std::string const& xml) {
    auto const element = readThroughStub<registration::GroupFeatureFamily>(xml, "compute");
    return std::dynamic_pointer_cast<Computation>(element);
}

std::shared_ptr<Action> readAction(std::string const& xml, std::string const& tag) {
    return readThroughStub<registration::ActionFamily>(xml, tag);
}

// Builds the class identifier that the reports print, from the qualified name in this namespace.
// Expected texts use it instead of a literal, so they follow whatever form classId gives.
std::string classIdOf(std::string const& className) {
    return treeBinder::detail::classId(("veltran::options_codegen::io::" + className).c_str());
}

TEST(ComputeElement, KeepsWhenAsAnAttributeAndItsActionsInDocumentOrder) {
    testSupport::StderrCapture capture;
    auto const compute =
        readCompute(R"(<compute when="p"><set name="a" value="1"/><remove name="b"/></compute>)");

    ASSERT_NE(compute, nullptr);
    EXPECT_EQ(&compute->getStub(), &Computation::getStub_impl());
    EXPECT_EQ(compute->when, std::string("p"));
    EXPECT_FALSE(compute->codegenPhase);
    // There are two lists named derivedChildren, one in each base, so the base has to be picked:
    // here by qualifying the name, below through an ActionOwner reference.
    EXPECT_TRUE(compute->WithPredicate::derivedChildren.empty());
    ActionOwner const& owner = *compute;
    ASSERT_EQ(owner.derivedChildren.size(), 2u);
    EXPECT_EQ(dynamic_cast<Set const&>(*owner.derivedChildren[0]).name, "a");
    EXPECT_EQ(dynamic_cast<Remove const&>(*owner.derivedChildren[1]).name, "b");
    EXPECT_EQ(treeText(compute->getStub().dump(compute)), "<xmlattr>\n"
                                                          "  when = \"p\"\n"
                                                          "set\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"a\"\n"
                                                          "    value = \"1\"\n"
                                                          "remove\n"
                                                          "  <xmlattr>\n"
                                                          "    name = \"b\"\n");
    EXPECT_EQ(capture.text(), "");
}

// The source alternates actions and predicates: insert, isSet, remove, not. Each list keeps its
// own order, and writing gives isSet, not, insert, remove, so the original interleaving is not
// restored.
TEST(ComputeElement, ReadsItsPredicatesThenItsActionsAndWritesThemBackInThatOrder) {
    auto const compute = readCompute(R"(<compute codegenPhase="late" when="p">
        <insert name="a" argument="b"/>
        <isSet name="x"/>
        <remove name="c"/>
        <not><isSet name="y"/></not>
    </compute>)");

    ASSERT_NE(compute, nullptr);
    EXPECT_EQ(compute->WithPredicate::derivedChildren.size(), 2u);
    EXPECT_EQ(static_cast<ActionOwner const&>(*compute).derivedChildren.size(), 2u);
    std::string const attributesAndPredicates = "<xmlattr>\n"
                                                "  when = \"p\"\n"
                                                "  codegenPhase = \"late\"\n"
                                                "isSet\n"
                                                "  <xmlattr>\n"
                                                "    name = \"x\"\n"
                                                "not\n"
                                                "  isSet\n"
                                                "    <xmlattr>\n"
                                                "      name = \"y\"\n";
    EXPECT_EQ(treeText(compute->getStub().dump(compute)), attributesAndPredicates +
                                                              "insert\n"
                                                              "  <xmlattr>\n"
                                                              "    argument = \"b\"\n"
                                                              "    name = \"a\"\n"
                                                              "remove\n"
                                                              "  <xmlattr>\n"
                                                              "    name = \"c\"\n");
    // The dump of Computation_base stops after the attributes and predicates; the actions come in
    // only through the stub's dump.
    EXPECT_EQ(treeText(compute->Computation_base::dump()), attributesAndPredicates);
}

TEST(ModifierElements, KeepTheFunctionAttributeApartFromTheFunctionChildren) {
    // The loop variable is a std::string because joining "<" with a plain character pointer from
    // the list would not compile.
    for (std::string const tag : {"set", "insert"}) {
        SCOPED_TRACE(tag);
        // The raw string ends after "</", where the tag is added again, so one text gives a
        // well-formed set and a well-formed insert element. The source order value, name,
        // function, argument has no effect on the output, which has argument, function, name,
        // value.
        auto const action = readAction("<" + tag +
                                           R"( value="v" name="a" function="last" argument="b">
            <function name="first" image="x,,y"/>
            <function name="second"/>
        </)" + tag + ">",
                                       tag);
        auto const& modifier = dynamic_cast<Modifier const&>(*action);
        EXPECT_EQ(modifier.argument, std::string("b"));
        EXPECT_EQ(modifier.function, std::string("last"));
        EXPECT_EQ(modifier.name, "a");
        EXPECT_EQ(modifier.value, std::string("v"));
        // The function attribute and the function children go to different members: the text
        // "last" is not added to this list, which holds just the two children.
        ASSERT_EQ(modifier.functions.size(), 2u);
        // The image is kept as one string, with the empty part between the commas intact.
        EXPECT_EQ(modifier.functions[0]->image, std::string("x,,y"));
        EXPECT_FALSE(modifier.functions[1]->image);
        EXPECT_EQ(action->getStub().key, tag);
        EXPECT_EQ(treeText(action->getStub().dump(action)), "<xmlattr>\n"
                                                            "  argument = \"b\"\n"
                                                            "  function = \"last\"\n"
                                                            "  name = \"a\"\n"
                                                            "  value = \"v\"\n"
                                                            "function\n"
                                                            "  <xmlattr>\n"
                                                            "    name = \"first\"\n"
                                                            "    image = \"x,,y\"\n"
                                                            "function\n"
                                                            "  <xmlattr>\n"
                                                            "    name = \"second\"\n");
    }
    // Addresses are compared, not contents: getStub has to return the very object that the class's
    // getStub_impl returns.
    EXPECT_EQ(&readAction(R"(<set name="a"/>)", "set")->getStub(), &Set::getStub_impl());
    EXPECT_EQ(&readAction(R"(<insert name="a"/>)", "insert")->getStub(), &Insert::getStub_impl());
    EXPECT_EQ(&readAction(R"(<remove name="a"/>)", "remove")->getStub(), &Remove::getStub_impl());
}

TEST(ActionElements, MissingNamesAreWarnedAboutAndReadEmpty) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string warnings;
    };
    // Each text has to match character by character, header location included. In the insert case
    // the modifier's own warning precedes those of its children, and two function elements without
    // a name give two identical lines, so repeated warnings are not merged.
    std::vector<Case> const cases{
        {R"(<set value="v"/>)", "set",
         "export/include/descrParser/io/Modifier.hpp:26:Attribute 'Modifier::name' not found.\n"},
        {R"(<insert argument="b"><function/><function image="i"/></insert>)", "insert",
         "export/include/descrParser/io/Modifier.hpp:26:Attribute 'Modifier::name' not found.\n"
         "export/include/descrParser/io/Modifier.hpp:18:Attribute 'Function::name' not found.\n"
         "export/include/descrParser/io/Modifier.hpp:18:Attribute 'Function::name' not found.\n"},
        {"<remove/>", "remove",
         "export/include/descrParser/io/Remove.hpp:20:Attribute 'Remove_base::name' not found.\n"},
        {R"(<set name="a"/>)", "set", ""},
    };
    for (auto const& [xml, tag, warnings] : cases) {
        SCOPED_TRACE(xml);
        // A new capture for each case keeps the messages of one case out of the next.
        testSupport::StderrCapture capture;
        readAction(xml, tag);
        EXPECT_EQ(capture.text(), warnings);
    }

    testSupport::StderrCapture capture;
    auto const remove = readAction("<remove/>", "remove");
    EXPECT_EQ(dynamic_cast<Remove const&>(*remove).name, "");
    // The missing name became an empty string, and that is written back, so the output has an
    // attribute that the source lacked.
    EXPECT_EQ(treeText(remove->getStub().dump(remove)), "<xmlattr>\n"
                                                        "  name = \"\"\n");
    // A compute has no required attribute.
    capture.take();
    readCompute("<compute/>");
    EXPECT_EQ(capture.text(), "");
}

TEST(ComputeElement, UndeclaredContentOfItOrOfItsActionsIsReportedAndRefused) {
    struct Case {
        std::string xml;
        std::string tag;
        std::string reports;
    };
    // An attribute that no member takes shows up twice: by its name, then as <xmlattr> in the
    // remaining data, because the attribute node is not empty. In the remove case name is taken
    // and only the function child is left, so <xmlattr> is not listed. When a child is refused,
    // the child's report is the only one; the parent adds none of its own.
    std::vector<Case> const cases{
        {R"(<compute name="x"><unknown/></compute>)", "compute",
         "Some attributes remain for class '" + classIdOf("Computation") + "':\n\t- name\n" +
             "Some data remain for class '" + classIdOf("Computation") +
             "':\n\t- <xmlattr>\n\t- unknown\n"},
        {R"(<compute><set name="a"><isSet name="b"/></set></compute>)", "compute",
         "Some data remain for class '" + classIdOf("Set") + "':\n\t- isSet\n"},
        {R"(<remove name="a"><function name="f"/></remove>)", "remove",
         "Some data remain for class '" + classIdOf("Remove") + "':\n\t- function\n"},
        // A member child keeping content refuses its modifier.
        {R"(<insert name="a"><function name="f" argument="x"/></insert>)", "insert",
         "Some attributes remain for class '" + classIdOf("Function") + "':\n\t- argument\n" +
             "Some data remain for class '" + classIdOf("Function") + "':\n\t- <xmlattr>\n"},
    };
    for (auto const& [xml, tag, reports] : cases) {
        SCOPED_TRACE(xml);
        testSupport::StderrCapture capture;
        // The tag selects the registry: compute is read as a group feature, the other tags as
        // actions.
        if (tag == "compute") {
            EXPECT_THROW(readCompute(xml), treeBinder::CreationError);
        } else {
            EXPECT_THROW(readAction(xml, tag), treeBinder::CreationError);
        }
        EXPECT_EQ(capture.text(), reports);
    }
}

} // namespace
} // namespace veltran::options_codegen::io
