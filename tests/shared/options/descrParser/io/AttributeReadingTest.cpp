#include "descrParser/io/AttributeReading.hpp"

#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/lexical_cast.hpp>
#include <boost/property_tree/ptree.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;
using treeBinder::detail::getAttribute;
using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::getRequiredAttribute;

// An element node holding one attribute `name` with `text`, and a child.
ptree elementWithAttribute(std::string const& name, std::string const& text) {
    // The child `c` shows that reading an attribute spares the other children: once the only
    // attribute is consumed, the tree text is just `c = ""`. The text is pasted in unescaped, so
    // it must not contain quotes or markup.
    return testSupport::parseElement("<e " + name + "=\"" + text + "\"><c/></e>", "e");
}

// A warning starts with the path and the number and then names the class:
// `some/dir/Thing.hpp:12:Attribute 'Thing_base::name' not found.`
constexpr treeBinder::detail::AttributeSite thingSite{"some/dir/Thing.hpp", 12, "Thing_base"};

TEST(BooleanAttribute, IsTrueOnlyWhenTheTextBeginsWithTrueAfterWhiteSpace) {
    struct Case {
        std::string text;
        bool expected;
    };
    std::vector<Case> const cases{
        {"true", true},    {" true", true},      {"\t\n true", true}, {"trueX", true},
        {"trueish", true}, {"false", false},     {"", false},         {" ", false},
        {"1", false},      {"True", false},      {"TRUE", false},     {"yes", false},
        {"tru", false},    {"falsetrue", false},
    };
    for (auto const& [text, expected] : cases) {
        SCOPED_TRACE("text '" + text + "'");
        // Boost's own conversion to bool takes "0" and "1" and throws on words. For this pair of
        // types "true" is accepted, "1" is false, and no text throws.
        EXPECT_EQ((boost::lexical_cast<bool, std::string>(text)), expected);

        ptree node;
        // The dot separates path steps, so `<xmlattr>` is created on the way. It holds nothing
        // else, which is why the node is empty after the read.
        node.put_child("<xmlattr>.flag", ptree(text));
        // A text that is not "true" gives an optional holding false; an empty optional is kept for
        // an absent attribute.
        EXPECT_EQ(getOptionalAttribute<bool>("flag", node), boost::optional<bool>(expected));
        EXPECT_TRUE(node.empty());
    }
}

// The rule is that of reading the text with std::boolalpha from a stream in
// the classic locale; every text of a few characters from a small alphabet
// reads the same both ways.
TEST(BooleanAttribute, ReadsAsAStreamWithBoolalphaReadsIt) {
    // The 14 entries in three positions give 2744 texts. The empty entry lets shorter texts occur,
    // and pieces such as "tru" and "e" also join into "true".
    std::string const alphabet[] = {"",  " ", "\t", "\v",   "t",     "r",   "u",
                                    "e", "f", "x",  "true", "false", "tru", "\r\n"};
    for (auto const& a : alphabet) {
        for (auto const& b : alphabet) {
            for (auto const& c : alphabet) {
                std::string const text = a + b + c;
                std::istringstream in(text);
                // The words that boolalpha accepts come from the stream's locale, so the classic
                // one is set to be independent of the global locale.
                in.imbue(std::locale::classic());
                bool streamed = false;
                in >> std::boolalpha >> streamed;
                // Reading "true" to the end sets only the end-of-file state, so `fail()` is asked
                // and not `good()`. A text that cannot be read counts as false, as it does in the
                // conversion.
                EXPECT_EQ((boost::lexical_cast<bool, std::string>(text)), !in.fail() && streamed)
                    << "text '" << text << "'";
            }
        }
    }
}

// A miss must change nothing, including the other attribute in the node.
TEST(BooleanAttribute, AbsentIsEmptyAndLeavesTheNode) {
    ptree node = elementWithAttribute("other", "true");
    ptree const before = node;

    EXPECT_EQ(getOptionalAttribute<bool>("flag", node), boost::none);
    EXPECT_EQ(node, before);
}

TEST(NumberAttribute, ValidTextsAreConvertedAndConsumed) {
    struct Case {
        std::string text;
        unsigned short expected;
    };
    // A minus sign is accepted for the unsigned type and wraps modulo 65536: "-1" gives 65535 and
    // "-65535" gives 1. Leading zeros do not count towards the range, however many there are.
    std::vector<Case> const cases{
        {"0", 0},
        {"+5", 5},
        {"007", 7},
        {"65535", 65535},
        {"-1", 65535},
        {"-0", 0},
        {"-65535", 1},
        {"+00000000000000000001", 1},
        {"0000065535", 65535},
    };
    for (auto const& [text, expected] : cases) {
        SCOPED_TRACE("text '" + text + "'");
        ptree node = elementWithAttribute("level", text);

        EXPECT_EQ(getAttribute<unsigned short>("level", node), expected);
        EXPECT_EQ(testSupport::treeText(node), "c = \"\"\n");
    }
}

// The whole text must be a number: unlike the boolean reading, blanks on either side are refused,
// and so are a lone sign, two signs, hexadecimal and exponents. 65536 is the first value beyond
// the type's range, and the last text is too large even for 64 bits.
TEST(NumberAttribute, InvalidTextsRaiseBadLexicalCastAndStayInTheNode) {
    // "/00000" and its kin once overflowed a signed integer inside Boost
    // before the conversion noticed the non-digit.
    for (std::string const text :
         {"65536", "abc", "", "+", "-", " 5", "5 ", "two", "/00000", "1/00000", ":99999", "00000/",
          "+-1", "--1", "0x10", "1e3", "99999999999999999999"}) {
        SCOPED_TRACE("text '" + text + "'");
        ptree node = elementWithAttribute("level", text);
        // The readers change the node in place, so a copy is needed to compare with after the
        // exception.
        ptree const before = node;

        EXPECT_THROW(getAttribute<unsigned short>("level", node), boost::bad_lexical_cast);
        EXPECT_EQ(node, before);
    }
}

TEST(StringAttribute, RequiredIsConsumedAndAMissingOneRaisesAttributeNotFound) {
    ptree node = elementWithAttribute("name", "a");

    EXPECT_EQ(getAttribute("name", node), "a");
    EXPECT_EQ(testSupport::treeText(node), "c = \"\"\n");
    // The first read consumed the attribute, so a second one finds it missing.
    EXPECT_THROW(getAttribute("name", node), treeBinder::AttributeNotFound);
    // Absence is noticed before any conversion, so this is not a `bad_lexical_cast`.
    EXPECT_THROW(getAttribute<unsigned short>("name", node), treeBinder::AttributeNotFound);
}

TEST(StringAttribute, OptionalWithEmptyTextIsSetAndAbsentIsEmpty) {
    ptree node = elementWithAttribute("category", "");

    // The first read yields an empty string that is set; it also removes the attribute, so the
    // same call then yields an empty optional.
    EXPECT_EQ(getOptionalAttribute("category", node), boost::optional<std::string>(""));
    EXPECT_EQ(getOptionalAttribute("category", node), boost::none);
    EXPECT_EQ(testSupport::treeText(node), "c = \"\"\n");
}

// Despite the name, a missing attribute does not throw here: the caller gets "" or 0 and reading
// goes on, with one line on stderr for each miss.
TEST(RequiredAttribute, MissingOneIsWarnedAboutAndReadsEmpty) {
    testSupport::StderrCapture capture;
    ptree node = elementWithAttribute("other", "x");

    EXPECT_EQ(getRequiredAttribute(thingSite, "name", node), "");
    EXPECT_EQ(getRequiredAttribute<unsigned short>(thingSite, "level", node), 0);
    EXPECT_EQ(getRequiredAttribute(thingSite, "other", node), "x");

    EXPECT_EQ(capture.text(), "some/dir/Thing.hpp:12:Attribute 'Thing_base::name' not found.\n"
                              "some/dir/Thing.hpp:12:Attribute 'Thing_base::level' not found.\n");
}

// Only absence is turned into a warning; a text that is present but malformed still raises the
// exception.
TEST(RequiredAttribute, BadNumberPassesThroughWithoutWarning) {
    testSupport::StderrCapture capture;
    ptree node = elementWithAttribute("level", "x");

    EXPECT_THROW(getRequiredAttribute<unsigned short>(thingSite, "level", node),
                 boost::bad_lexical_cast);
    EXPECT_EQ(capture.text(), "");
}

// The reader of one element's attributes answers as the readers above do,
// also after the last attribute has taken the "<xmlattr>" child with it.
TEST(AttributeReader, ReadsAsTheSingleReadersDo) {
    testSupport::StderrCapture capture;
    ptree node = testSupport::parseElement(
        "<e flag=\"true\" level=\"+7\" name=\"n\" extra=\"\"><c/></e>", "e");
    treeBinder::detail::AttributeReader reader(node);

    // The names are asked for in another order than they are written, and the missing one comes
    // first, so the reader must not rely on position.
    EXPECT_EQ(reader.optional("absent"), boost::none);
    EXPECT_EQ(reader.required<unsigned short>(thingSite, "level"), 7);
    EXPECT_EQ(reader.optional<bool>("flag"), boost::optional<bool>(true));
    EXPECT_EQ(reader.optional("extra"), boost::optional<std::string>(""));
    EXPECT_EQ(reader.required(thingSite, "name"), "n");
    EXPECT_EQ(testSupport::treeText(node), "c = \"\"\n");
    // The fourth successful read removed the `<xmlattr>` child, so the reader must not go on using
    // it. From here on it answers as for absent attributes.
    EXPECT_EQ(reader.optional<bool>("flag"), boost::none);
    EXPECT_EQ(reader.required(thingSite, "name"), "");
    EXPECT_EQ(capture.text(), "some/dir/Thing.hpp:12:Attribute 'Thing_base::name' not found.\n");
}

TEST(AttributeReader, ABadNumberStaysAndTheOtherAttributesAreStillRead) {
    ptree node = testSupport::parseElement("<e level=\"x\" name=\"n\"/>", "e");
    treeBinder::detail::AttributeReader reader(node);

    // The bad attribute stays in place and must not hinder the search for `name` after it.
    EXPECT_THROW(reader.required<unsigned short>(thingSite, "level"), boost::bad_lexical_cast);
    EXPECT_EQ(reader.required(thingSite, "name"), "n");
    EXPECT_EQ(testSupport::treeText(node), "<xmlattr>\n  level = \"x\"\n");
}

// A tree made by hand may hold a second "<xmlattr>" child: once the first is
// emptied and removed, the reader finds the second, as the lookup does.
TEST(AttributeReader, FindsASecondAttributesChildOnceTheFirstIsGone) {
    ptree node;
    // `add_child` appends even when the key exists, whereas `put_child` would replace the first
    // child. It returns the new child, into which the attribute is pushed.
    node.add_child("<xmlattr>", ptree()).push_back({"a", ptree("1")});
    node.add_child("<xmlattr>", ptree()).push_back({"b", ptree("2")});
    treeBinder::detail::AttributeReader reader(node);

    // A lookup by key stops at the first `<xmlattr>`, so `b` is hidden until reading `a` has
    // emptied and removed that child.
    EXPECT_EQ(reader.optional("b"), boost::none);
    EXPECT_EQ(reader.optional("a"), boost::optional<std::string>("1"));
    EXPECT_EQ(reader.optional("b"), boost::optional<std::string>("2"));
    EXPECT_TRUE(node.empty());
}

// One read of an attribute, optional or required, by the reader or by hand.
struct AttributeRead {
    std::string name;
    bool required = false;
};

// What a read through the reader gives: its text, "(none)" for an absent
// optional attribute, and the warnings written on the way.
std::string readThrough(treeBinder::detail::AttributeReader& reader, AttributeRead const& read) {
    testSupport::StderrCapture capture;
    std::string const answer = read.required ? "'" + reader.required(thingSite, read.name) + "'"
                                             : reader.optional(read.name).value_or("(none)");
    return answer + " " + capture.text();
}

// The same read by the binding library's lookup and removal alone, which
// keep nothing between calls.
std::string readByHand(ptree& node, AttributeRead const& read) {
    try {
        auto const where = treeBinder::detail::findAttribute(read.name, node);
        std::string const text = where.second->second.data();
        treeBinder::detail::eraseAttribute(node, where);
        return (read.required ? "'" + text + "'" : text) + " ";
    } catch (treeBinder::AttributeNotFound const&) {
        if (!read.required) {
            return "(none) ";
        }
        return "'' some/dir/Thing.hpp:12:Attribute 'Thing_base::" + read.name + "' not found.\n";
    }
}

// The reader looks the "<xmlattr>" child up once for one element's reading,
// during which only its own reads change the node. Between two readings the
// node may change in any way; the reader made for the next reading answers
// as the lookup does on the changed node.
TEST(AttributeReader, AnswersAsTheLookupWithinAReadingAndAfterTheNodeChanged) {
    using Change = std::function<void(ptree&)>;
    auto const attributesOf = [](ptree& node) -> ptree& { return node.get_child("<xmlattr>"); };
    struct Case {
        std::string name;
        std::string element;
        std::vector<AttributeRead> before;
        Change change;
        std::vector<AttributeRead> after;
    };
    std::vector<Case> const cases{
        {"an attribute read twice and one absent, in one reading",
         R"(<e a="1" b="2"/>)",
         {{"a"}, {"a"}, {"x"}, {"b"}, {"b", true}},
         [](ptree&) {},
         {{"a"}, {"b"}}},
        {"an attribute appearing twice is read once per read",
         R"(<e a="1" b="2"/>)",
         {},
         [&](ptree& node) {
             attributesOf(node).push_back({"a", ptree("again")});
         },
         {{"a"}, {"b"}, {"a"}, {"a"}, {"a", true}}},
        {"the last attribute read, then others asked in the same reading",
         R"(<e only="1"><c/></e>)",
         {{"only"}, {"only"}, {"other", true}, {"other"}},
         [](ptree&) {},
         {{"only"}}},
        {"an attribute added between two readings",
         R"(<e a="1" b="2"/>)",
         {{"a"}},
         [&](ptree& node) {
             attributesOf(node).push_back({"c", ptree("3")});
         },
         {{"c"}, {"a"}, {"b", true}, {"c"}}},
        {"an attribute added after the last was read and took its child along",
         R"(<e a="1"><c/></e>)",
         {{"a"}, {"b"}},
         [](ptree& node) { node.put_child("<xmlattr>.b", ptree("2")); },
         {{"a"}, {"b"}, {"b"}}},
        {"an attribute removed between two readings",
         R"(<e a="1" b="2" c="3"/>)",
         {{"x"}},
         [&](ptree& node) { attributesOf(node).erase("b"); },
         {{"b"}, {"c"}, {"a", true}, {"b", true}}},
        {"the attributes child emptied between two readings",
         R"(<e a="1" b="2"/>)",
         {{"a"}},
         [&](ptree& node) { attributesOf(node).clear(); },
         {{"b"}, {"b", true}}},
        {"the attributes child removed between two readings",
         R"(<e a="1" b="2"><c/></e>)",
         {{"a"}},
         [](ptree& node) { node.erase("<xmlattr>"); },
         {{"b"}, {"a", true}}},
        {"the attributes child removed and another added behind the other children",
         R"(<e a="1" b="2"><c/></e>)",
         {},
         [](ptree& node) {
             node.erase("<xmlattr>");
             node.push_back({"<xmlattr>", ptree()});
             node.back().second.push_back({"b", ptree("new")});
         },
         {{"a"}, {"b"}, {"b"}}},
    };
    for (auto const& [name, element, before, change, after] : cases) {
        SCOPED_TRACE(name);
        ptree node = testSupport::parseElement(element, "e");
        ptree twin = node;
        {
            treeBinder::detail::AttributeReader reader(node);
            for (auto const& read : before) {
                SCOPED_TRACE("before the change: " + read.name);
                EXPECT_EQ(readThrough(reader, read), readByHand(twin, read));
            }
        }
        change(node);
        change(twin);
        treeBinder::detail::AttributeReader reader(node);
        for (auto const& read : after) {
            SCOPED_TRACE("after the change: " + read.name);
            EXPECT_EQ(readThrough(reader, read), readByHand(twin, read));
        }
        EXPECT_EQ(testSupport::treeText(node), testSupport::treeText(twin));
    }
}

TEST(ClassId, NamesTheClassInTheReaderSignature) {
    // The given name appears once, after `_IoClass = `; the text around it has to match character
    // for character.
    EXPECT_EQ(treeBinder::detail::classId("veltran::options_codegen::io::IsSet"),
              "std::shared_ptr<_Tp> treeBinder::create(boost::property_tree::ptree&) [with "
              "_IoClass = veltran::options_codegen::io::IsSet; boost::property_tree::ptree = "
              "boost::property_tree::basic_ptree<std::__cxx11::basic_string<char>, "
              "std::__cxx11::basic_string<char> >]");
}

TEST(RemainingReports, ListTheLeftAttributesAndChildrenByName) {
    testSupport::StderrCapture capture;
    ptree node = testSupport::parseElement(R"(<e foo="1" bar="2">text<x/><y a="b"/><x/></e>)", "e");

    // Reporting consumes nothing, so the second report still sees the attributes and lists their
    // `<xmlattr>` child among the data. Repeated children are listed each time, as `x` is here,
    // while the node's own text and the attribute inside `y` are not mentioned.
    treeBinder::detail::reportRemainingAttributes("ID", node);
    treeBinder::detail::reportRemainingData("ID", node);

    EXPECT_EQ(capture.text(), "Some attributes remain for class 'ID':\n"
                              "\t- foo\n"
                              "\t- bar\n"
                              "Some data remain for class 'ID':\n"
                              "\t- <xmlattr>\n"
                              "\t- x\n"
                              "\t- y\n"
                              "\t- x\n");
}

TEST(RemainingReports, PrintNothingForAnEmptyNodeWithText) {
    testSupport::StderrCapture capture;
    // A node with text but no children has nothing to list, so even the heading lines are left
    // out.
    ptree node("text");

    treeBinder::detail::reportRemainingAttributes("ID", node);
    treeBinder::detail::reportRemainingData("ID", node);

    EXPECT_EQ(capture.text(), "");
}

} // namespace
