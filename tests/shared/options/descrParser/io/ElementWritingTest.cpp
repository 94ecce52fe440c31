/*
 * Checks the tree that `dumpElement` and a stub's `dump` produce from objects that were either
 * read from XML or built by hand. The output follows the order declared by the classes and their
 * traits, not the order of the source document, and values are written from their typed form. Null
 * entries in the child lists must raise an `IncompleteElementError` instead of being skipped.
 */
#include "descrParser/io/ElementWriting.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "shared/options/descrParser/io/EngineElements.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engineTest {
namespace {

using testSupport::parseElement;
using testSupport::treeText;

TEST(ElementWriting, WritesAttributesThenFamiliesInOrderThenMembersGroupedByTag) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<canvas title="t" name="c">
        <note>n1</note>
        <layer depth="+2"><note>l1</note></layer>
        <pen/>
        <circle filled="trueish" radius="1"/>
        <note>n2</note>
        <circle radius=""/>
        <layer depth="-1"/>
    </canvas>)",
                              "canvas");
    auto const canvas = treeBinder::create<Canvas>(node);

    // Values are normalised by the round trip: "+2" becomes 2, "-1" wraps in the unsigned 16-bit
    // depth to 65535, and "trueish" was read as true. The empty `radius` is still written because
    // it is required, while the pen without a width gets no attribute node at all.
    EXPECT_EQ(treeText(treeBinder::dumpElement(*canvas)), "<xmlattr>\n"
                                                          "  name = \"c\"\n"
                                                          "  title = \"t\"\n"
                                                          "circle\n"
                                                          "  <xmlattr>\n"
                                                          "    radius = \"1\"\n"
                                                          "    filled = \"true\"\n"
                                                          "circle\n"
                                                          "  <xmlattr>\n"
                                                          "    radius = \"\"\n"
                                                          "pen = \"\"\n"
                                                          "layer\n"
                                                          "  <xmlattr>\n"
                                                          "    depth = \"2\"\n"
                                                          "  note = \"l1\"\n"
                                                          "layer\n"
                                                          "  <xmlattr>\n"
                                                          "    depth = \"65535\"\n"
                                                          "note = \"n1\"\n"
                                                          "note = \"n2\"\n");
    EXPECT_EQ(capture.text(), "");
}

TEST(ElementWriting, StubDumpWritesItsClass) {
    Circle const circle(Circle::Attributes{"3", false});

    // The dumped tree holds only the content of the circle. Its tag is not part of the result, so
    // whoever attaches the tree to a parent has to supply it.
    EXPECT_EQ(treeText(circleStub.dump(std::make_shared<Circle>(circle))),
              "<xmlattr>\n"
              "  radius = \"3\"\n"
              "  filled = \"false\"\n");
}

TEST(ElementWriting, EmptyEntriesAreRefusedWithTheirPlace) {
    Canvas withEmptyLayer(CanvasData::Attributes{"c", boost::none});
    withEmptyLayer.layers.push_back(nullptr);
    Canvas withEmptyShape(CanvasData::Attributes{"c", boost::none});
    withEmptyShape.ShapeOwner::derivedChildren.push_back(nullptr);

    struct Case {
        std::function<void()> write;
        std::string message;
    };
    // A null layer can be reported with its tag, which belongs to the member list. A null shape or
    // brush has no object to tell its class, so the message cannot name a tag.
    std::vector<Case> const cases{
        {[&] { treeBinder::dumpElement(withEmptyLayer); }, "Cannot write an empty 'layer' child"},
        {[&] { treeBinder::dumpElement(withEmptyShape); },
         "Cannot write an empty polymorphic child"},
        {[] { circleStub.dump(nullptr); }, "Cannot write an empty polymorphic child"},
    };
    for (auto const& [write, message] : cases) {
        SCOPED_TRACE(message);
        try {
            write();
            // Without this line a write that raises nothing would pass unnoticed, since the
            // message is compared only inside the handler.
            ADD_FAILURE() << "nothing raised";
        } catch (veltran::options_codegen::IncompleteElementError const& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
} // namespace engineTest
