/*
 * Exercises the reading engine by parsing small XML texts into a property tree and passing them to
 * `treeBinder::create` or to a stub's `create`. Reading takes out of the tree what it recognises,
 * so the tests look at several results together: the object built, the reports on stderr and what
 * is still in the tree. Content left over in the element given to `treeBinder::create` is reported
 * and the object is still returned, while content left over in a declared child makes the whole
 * read throw. The capture has to be created before the read, since it must be in place when the
 * reports are written.
 */
#include "descrParser/io/ElementReading.hpp"

#include "shared/options/descrParser/io/EngineElements.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace engineTest {
namespace {

using testSupport::parseElement;
using testSupport::treeText;

// The cast yields null for a shape of another class, and the tests dereference the result at once,
// so pass only entries that are known to be circles.
std::shared_ptr<Circle> asCircle(std::shared_ptr<Shape> const& shape) {
    return std::dynamic_pointer_cast<Circle>(shape);
}

TEST(ElementReading, ReadsAttributesFamiliesAndMembersInDocumentOrderAndConsumesThem) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<canvas name="c" title="t">own text
        <note>n1</note>
        <circle radius="1" filled="yes"/>
        <layer depth="2"><note>l1</note><note>l2</note></layer>
        <pen width="3"/>
        <circle radius="4"/>
        <note>n2</note>
        <layer depth="5"/>
    </canvas>)",
                              "canvas");

    auto const canvas = treeBinder::create<Canvas>(node);

    EXPECT_EQ(capture.text(), "");
    // Text directly inside the element stays in the tree without counting as remaining content,
    // which is why the capture is empty although the node is not.
    EXPECT_EQ(treeText(node), "= \"own text\"\n");
    EXPECT_EQ(canvas->name, "c");
    EXPECT_EQ(canvas->title, boost::optional<std::string>("t"));

    // Both owner layers have a list called `derivedChildren`, and the one of `Canvas` hides the
    // one of `ShapeOwner`. The qualification selects the shapes here and the brushes below.
    auto const& shapes = canvas->ShapeOwner::derivedChildren;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(asCircle(shapes[0])->radius, "1");
    // An optional boolean has three states: absent gives `boost::none`, while a present text such
    // as "yes" that is not taken as true gives false instead of an error.
    EXPECT_EQ(asCircle(shapes[0])->filled, boost::optional<bool>(false));
    EXPECT_EQ(asCircle(shapes[1])->radius, "4");
    EXPECT_EQ(asCircle(shapes[1])->filled, boost::none);

    auto const& brushes = canvas->Canvas::derivedChildren;
    ASSERT_EQ(brushes.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Pen>(brushes[0])->width, boost::optional<std::string>("3"));

    ASSERT_EQ(canvas->layers.size(), 2u);
    EXPECT_EQ(canvas->layers[0]->depth, 2);
    EXPECT_EQ(canvas->layers[0]->notes, (std::vector<std::string>{"l1", "l2"}));
    EXPECT_EQ(canvas->layers[1]->depth, 5);
    EXPECT_TRUE(canvas->layers[1]->notes.empty());
    EXPECT_EQ(canvas->notes, (std::vector<std::string>{"n1", "n2"}));
}

TEST(ElementReading, PolymorphicChildWithAnUndeclaredAttributeIsReportedAndRefused) {
    testSupport::StderrCapture capture;
    ptree node =
        parseElement(R"(<canvas name="c"><circle radius="1" foo="x"/></canvas>)", "canvas");

    EXPECT_THROW(treeBinder::create<Canvas>(node), treeBinder::CreationError);

    std::string const id = idOf("engineTest::Circle");
    // The undeclared attribute shows up twice: first by its own name, then as the `<xmlattr>` node
    // that still holds it. The consumed `radius` appears in neither report.
    EXPECT_EQ(capture.text(), "Some attributes remain for class '" + id + "':\n" + "\t- foo\n" +
                                  "Some data remain for class '" + id + "':\n" + "\t- <xmlattr>\n");
    EXPECT_EQ(treeText(node), "circle\n"
                              "  <xmlattr>\n"
                              "    foo = \"x\"\n");
}

TEST(ElementReading, UndeclaredChildAndAttributeOfTheReadElementAreReportedAndLeft) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<canvas name="c" color="red" size="2">
        <square/><circle radius="1"/><note>n</note><square side="3"/>
    </canvas>)",
                              "canvas");

    auto const canvas = treeBinder::create<Canvas>(node);

    std::string const id = idOf("engineTest::Canvas");
    // Remaining children are listed once per occurrence, so two squares give two lines. They do
    // not stop the circle and the note between them from being read.
    EXPECT_EQ(capture.text(), "Some attributes remain for class '" + id + "':\n" + "\t- color\n" +
                                  "\t- size\n" + "Some data remain for class '" + id + "':\n" +
                                  "\t- <xmlattr>\n" + "\t- square\n" + "\t- square\n");
    EXPECT_EQ(canvas->ShapeOwner::derivedChildren.size(), 1u);
    EXPECT_EQ(canvas->notes, std::vector<std::string>{"n"});
    EXPECT_EQ(treeText(node), "<xmlattr>\n"
                              "  color = \"red\"\n"
                              "  size = \"2\"\n"
                              "square = \"\"\n"
                              "square\n"
                              "  <xmlattr>\n"
                              "    side = \"3\"\n");
}

TEST(ElementReading, MemberChildThatKeepsContentIsReportedAndRefused) {
    struct Case {
        std::string layer;
        std::string reports;
    };
    std::string const id = idOf("engineTest::Layer");
    std::vector<Case> const cases{
        {R"(<layer depth="1" extra="x"/>)", "Some attributes remain for class '" + id +
                                                "':\n\t- extra\nSome data remain for class '" + id +
                                                "':\n\t- <xmlattr>\n"},
        {R"(<layer depth="1"><circle radius="2"/></layer>)",
         "Some data remain for class '" + id + "':\n\t- circle\n"},
    };
    for (auto const& [layer, reports] : cases) {
        SCOPED_TRACE(layer);
        testSupport::StderrCapture capture;
        ptree node =
            parseElement("<canvas name=\"c\"><note>n</note>" + layer + "</canvas>", "canvas");

        EXPECT_THROW(treeBinder::create<Canvas>(node), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), reports);
        // Layers come before notes in the member list of `Canvas`, so the read stops at the layer
        // while the note is still untouched. The emptied attribute node is already gone, which
        // leaves exactly these two children.
        ASSERT_EQ(node.size(), 2u);
        EXPECT_EQ(node.back().first, "layer");
    }
}

// A text member may hold text and nothing else: an attribute counts as a child here, because the
// property tree stores it below an `<xmlattr>` child. The refused note stays in the canvas node.
TEST(ElementReading, TextMemberWithAnyChildIsRefusedWithoutReport) {
    for (std::string const note : {R"(<note lang="en">n</note>)", "<note>n<b/></note>"}) {
        SCOPED_TRACE(note);
        testSupport::StderrCapture capture;
        ptree node = parseElement("<canvas name=\"c\">" + note + "</canvas>", "canvas");

        EXPECT_THROW(treeBinder::create<Canvas>(node), treeBinder::CreationError);
        EXPECT_EQ(capture.text(), "");
        EXPECT_EQ(node.size(), 1u);
    }
}

TEST(ElementReading, MissingRequiredAttributesAreWarnedAboutOnEveryElementAndReadEmpty) {
    testSupport::StderrCapture capture;
    ptree node =
        parseElement(R"(<canvas><circle/><circle filled="true"/><layer/></canvas>)", "canvas");

    auto const canvas = treeBinder::create<Canvas>(node);

    // The order of the warnings shows the order of reading: the attributes of the canvas, then its
    // shapes, then its layers. The circle warning comes twice because each element lacking the
    // attribute gives its own.
    EXPECT_EQ(capture.text(), "tests/engine/Canvas.hpp:10:Attribute 'CanvasData::name' not found.\n"
                              "tests/engine/Circle.hpp:20:Attribute 'Circle::radius' not found.\n"
                              "tests/engine/Circle.hpp:20:Attribute 'Circle::radius' not found.\n"
                              "tests/engine/Layer.hpp:30:Attribute 'Layer::depth' not found.\n");
    EXPECT_TRUE(node.empty());
    EXPECT_EQ(canvas->name, "");
    ASSERT_EQ(canvas->ShapeOwner::derivedChildren.size(), 2u);
    EXPECT_EQ(asCircle(canvas->ShapeOwner::derivedChildren[1])->radius, "");
    EXPECT_EQ(asCircle(canvas->ShapeOwner::derivedChildren[1])->filled,
              boost::optional<bool>(true));
    ASSERT_EQ(canvas->layers.size(), 1u);
    EXPECT_EQ(canvas->layers[0]->depth, 0);
}

TEST(ElementReading, UnreadableNumberAbandonsTheReadAndStaysInTheTree) {
    testSupport::StderrCapture capture;
    ptree node = parseElement(R"(<canvas name="c"><layer depth="deep"/></canvas>)", "canvas");

    // An attribute that is present but unreadable throws, unlike a missing one, which is read as 0
    // after a warning. The name of the canvas was consumed before the failure, so only the layer
    // remains.
    EXPECT_THROW(treeBinder::create<Canvas>(node), boost::bad_lexical_cast);
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(treeText(node), "layer\n"
                              "  <xmlattr>\n"
                              "    depth = \"deep\"\n");
}

TEST(ElementReading, StubCreateRefusesANodeThatKeepsContent) {
    testSupport::StderrCapture capture;
    ptree kept = parseElement(R"(<circle radius="1"><dot/></circle>)", "circle");
    ptree clean = parseElement(R"(<circle radius="1">ignored text</circle>)", "circle");

    // Called directly, the stub throws for leftover content even though the circle is the topmost
    // element here. Plain text in the second circle is no obstacle.
    EXPECT_THROW(circleStub.create(kept), treeBinder::CreationError);
    auto const shape = circleStub.create(clean);

    EXPECT_EQ(asCircle(shape)->radius, "1");
    EXPECT_EQ(capture.text(),
              "Some data remain for class '" + idOf("engineTest::Circle") + "':\n\t- dot\n");
}

} // namespace
} // namespace engineTest
