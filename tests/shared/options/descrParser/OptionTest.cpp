/*
 * Checks how an option derives its label, category, attribute path, optionality, default text and
 * type names from its own fields, its group and its resolved type. The first tests use options
 * that are never linked, so only plugging the group's features changes their answers. The later
 * ones share a fixture that connects a group declaring an enumeration and then links options,
 * because default texts and type names need a resolved type. The last two tests pin the errors
 * raised when that type is absent, unresolved or has no default to offer.
 */
#include "descrParser/Option.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Type.hpp"
#include "descrParser/TypeRef.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

// The name is a comma-separated list of spellings. Label and graph id keep the whole string behind
// a single dash, while varName stops at the comma and turns dashes into underscores, so "a-x,b"
// gives "-a-x,b" but "a_x". The attribute path is that name plus a trailing underscore and needs
// no group.
TEST(Option, WholeNameLabelsAndPrimaryNameIdentifies) {
    auto const option = makeOption("a-x,b");
    EXPECT_EQ(option->label, "-a-x,b");
    EXPECT_EQ(option->graphLabel(), "-a-x,b");
    EXPECT_EQ(Option::graphId("a-x,b"), "-a-x,b");
    EXPECT_EQ(option->varName(), "a_x");
    EXPECT_EQ(option->fullAttrPath(nullptr, false), "a_x_");
    EXPECT_TRUE(option->graphStyle().empty());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    option->graphDependencies(dependencies);
    EXPECT_TRUE(dependencies.empty());
}

TEST(Option, ConstructorKeepsEveryArgumentInItsField) {
    auto const type = std::make_shared<TypeRef>("File");
    // The text arguments all differ, so a constructor that put one of them into another's field
    // would fail below.
    Option const option("o", std::string("cat"), type, std::string("d"), true, true,
                        std::string("policy"), true, true, std::string("store"), {"s1", "s2"},
                        {{"k", "v"}}, std::string("stop"), true);
    EXPECT_EQ(option.name, "o");
    EXPECT_EQ(option.ownCategory, std::string("cat"));
    // Shared pointers compare by address, so the option has to hold the very TypeRef it was given,
    // not an equal copy.
    EXPECT_EQ(option.type, type);
    EXPECT_EQ(option.defaultText, std::string("d"));
    EXPECT_TRUE(option.internal);
    EXPECT_TRUE(option.hidden);
    EXPECT_EQ(option.multiOccurrencePolicy, std::string("policy"));
    EXPECT_TRUE(option.calledProgName);
    EXPECT_TRUE(option.extraFlag);
    EXPECT_EQ(option.storage, std::string("store"));
    EXPECT_EQ(option.synonyms, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(option.messageOverloads, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(option.stopAfterChecking, std::string("stop"));
    EXPECT_TRUE(option.internalDebugForbidMasterAccess);
    // Building an option attaches it to no group; the tests below do that by plugging the group's
    // features.
    EXPECT_EQ(option.group, nullptr);
}

// Three sources are tried in order: the option's own category, its group's, then the empty text.
// "own" answers "OWN" although its group says "GROUP", "inherited" answers "GROUP", and an option
// without a group still answers "" instead of failing.
TEST(Option, CategoryFallsBackToTheGroupsAndOtherwiseIsEmpty) {
    auto const own = makeOption("own");
    own->ownCategory = "OWN";
    auto const inherited = makeOption("inherited");
    auto const unplugged = makeOption("unplugged");
    GroupParts withCategory;
    withCategory.category = "GROUP";
    withCategory.options = {own, inherited};
    auto const categorised = makeGroup("CategoryGroup", withCategory);
    auto const orphan = makeOption("orphan");
    GroupParts withoutCategory;
    withoutCategory.options = {orphan};
    auto const uncategorised = makeGroup("NoCategoryGroup", withoutCategory);
    // Being listed in the parts is not enough: until its group is plugged, "inherited" has no
    // group from which to take "GROUP".
    categorised->plugFeatures<Feature>();
    uncategorised->plugFeatures<Feature>();

    EXPECT_EQ(own->category(), "OWN");
    EXPECT_EQ(inherited->category(), "GROUP");
    EXPECT_EQ(orphan->category(), "");
    EXPECT_EQ(unplugged->category(), "");
}

// The path depends on who asks. An unplugged option knows no group and yields the plain member
// "out_file_". Once plugged, another group or a null one reaches it through
// "grp_D.get_out_file()", while its own group still uses the member. The flag makes no difference
// in the pairs compared here.
TEST(Option, AttributePathCrossesGroupsThroughTheDescriptionObject) {
    auto const option = makeOption("out-file");
    GroupParts parts;
    parts.options = {option};
    auto const group = makeGroup("grp", parts);
    auto const other = makeGroup("AttrPathOther");

    EXPECT_EQ(option->fullAttrPath(other.get(), false), "out_file_");
    EXPECT_EQ(option->fullAttrPath(other.get(), true), "out_file_");

    group->plugFeatures<Feature>();
    EXPECT_EQ(option->fullAttrPath(other.get(), false), "grp_D.get_out_file()");
    EXPECT_EQ(option->fullAttrPath(other.get(), true), "grp_D.get_out_file()");
    EXPECT_EQ(option->fullAttrPath(nullptr, false), "grp_D.get_out_file()");
    EXPECT_EQ(option->fullAttrPath(group.get(), false), "out_file_");
    EXPECT_EQ(option->fullAttrPath(group.get(), true), "out_file_");
}

// An option of the given type (none: no type reference) and default, linked
// in a connected group that declares the enumeration "Shade".
class LinkedOption : public ::testing::Test {
protected:
    // Numbers the option by how many came before it, so the first one in a test is "opt0", a name
    // the error messages below rely on. The default text is set before link(). The option itself
    // is not added to `group`.
    std::shared_ptr<Option> linked(boost::optional<std::string> const& typeText,
                                   boost::optional<std::string> const& defaultText = boost::none) {
        auto option = makeOption("opt" + std::to_string(options.size()), typeText);
        option->defaultText = defaultText;
        options.push_back(option);
        option->link();
        return option;
    }

    // Its size numbers the next option, and it keeps the linked ones alive until the fixture is
    // destroyed.
    std::vector<std::shared_ptr<Option>> options;
    // Built before each test body runs. Connecting gives the enumeration its group, which a
    // qualified name such as "ShadeGroup_Types::Shade" needs.
    std::shared_ptr<Group> group = [] {
        GroupParts parts;
        parts.enums = {testSupport::makeEnum("Shade")};
        auto group = makeGroup("ShadeGroup", parts);
        group->connect();
        return group;
    }();
};

// With no type text there is no type reference at all, so link() has to create one for "bool". The
// "false" at the end comes from that type, since no default text was given.
TEST_F(LinkedOption, WithoutTypeItBecomesABoolOption) {
    auto const option = linked(boost::none);
    ASSERT_TRUE(option->type);
    EXPECT_EQ(option->type->text, "bool");
    EXPECT_EQ(option->type->resolved, Type::get_instance("bool"));
    EXPECT_FALSE(option->optional(generation::Cpp));
    EXPECT_FALSE(option->optional(generation::Sml));
    EXPECT_EQ(option->defaultValue(), "false");
}

TEST_F(LinkedOption, OptionalityFollowsTheTypeAndTheLanguage) {
    struct Case {
        std::string type;
        bool cpp;
        bool sml;
    };
    // Three patterns appear: plain flags are optional in neither language, the list-like types
    // only in Standard ML, and single values, enumerations included, in both.
    Case const cases[] = {
        {"bool", false, false},
        {"string", true, true},
        {"integer", true, true},
        {"int", true, true},
        {"MacroDefine", false, true},
        {"IncrementedFlag", false, false},
        {"OptionsForSources", false, true},
        {"list(File)", false, true},
        {"Custom(FunctionSelection,FunctionName)", true, true},
        {"Shade", true, true},
    };
    for (auto const& testCase : cases) {
        auto const option = linked(testCase.type);
        EXPECT_EQ(option->optional(generation::Cpp), testCase.cpp) << testCase.type;
        EXPECT_EQ(option->optional(generation::Sml), testCase.sml) << testCase.type;
        // For the language value 2 the answer is false for every row, even for types that are
        // optional in both named languages.
        EXPECT_FALSE(option->optional(generation::TargetLanguageEnum(2))) << testCase.type;
    }
    // An option with no type answers false here, whereas asking it for its default value raises an
    // error, as a later test shows.
    EXPECT_FALSE(makeOption("unlinked")->optional(generation::Cpp));
}

// The type decides how the given text is written: string and File defaults are quoted, integers,
// macro definitions and lists are copied as they stand, and an enumeration value is prefixed with
// the enumeration's name, so "dark" becomes "SOME (Shade.dark)". Without a text, optional types
// give "NONE" and the two flag types "false".
TEST_F(LinkedOption, DefaultValueIsTheStandardMlText) {
    struct Case {
        boost::optional<std::string> type;
        boost::optional<std::string> defaultText;
        std::string expected;
    };
    Case const cases[] = {
        {std::string("string"), std::string("a b"), "SOME (\"a b\")"},
        {std::string("string"), boost::none, "NONE"},
        {std::string("File"), std::string("out.txt"), "SOME (\"out.txt\")"},
        {std::string("integer"), std::string("3"), "SOME (3)"},
        {std::string("MacroDefine"), std::string("[]"), "SOME ([])"},
        {std::string("list(File)"), std::string("x"), "SOME (x)"},
        {std::string("int"), boost::none, "NONE"},
        {std::string("bool"), boost::none, "false"},
        {std::string("bool"), std::string("true"), "true"},
        {std::string("IncrementedFlag"), boost::none, "false"},
        {std::string("IncrementedFlag"), std::string("true"), "true"},
        {std::string("Shade"), std::string("dark"), "SOME (Shade.dark)"},
        {std::string("Shade"), boost::none, "NONE"},
    };
    for (auto const& testCase : cases) {
        auto const option = linked(testCase.type, testCase.defaultText);
        // Dereferencing the type for the failure message is valid because each row sets one.
        EXPECT_EQ(option->defaultValue(), testCase.expected) << *testCase.type;
    }
}

TEST_F(LinkedOption, TypeNamesAreThoseOfTheResolvedType) {
    auto const list = linked(std::string("list(File)"));
    auto const shade = linked(std::string("Shade"));
    auto const& cpp = generation::cppStub(*list);
    auto const& sml = generation::smlStub(*list);
    EXPECT_EQ(cpp.qualifiedTypeName(*list, list->data<generation::Cpp>()),
              "std::vector <type::File>");
    EXPECT_EQ(sml.qualifiedTypeName(*list, list->data<generation::Sml>(), 3), "string list");
    EXPECT_EQ(cpp.qualifiedTypeName(*shade, shade->data<generation::Cpp>()),
              "ShadeGroup_Types::Shade");
    EXPECT_EQ(sml.qualifiedTypeName(*shade, shade->data<generation::Sml>(), 3),
              "ShadeGroup_Types.Shade.T");
    // The last argument sets how far the Standard ML name is qualified: 3 includes the group's
    // structure, while 1 leaves only "Shade.T".
    EXPECT_EQ(sml.qualifiedTypeName(*shade, shade->data<generation::Sml>(), 1), "Shade.T");
}

TEST_F(LinkedOption, UnresolvedTypeIsRefusedByNameAndUnlinkedOptionByItsName) {
    testSupport::StderrCapture capture;
    // link() does not throw for an unknown type; it writes the miss to stderr and leaves the
    // reference unresolved, so the error comes only when something needs the type. The list is
    // unknown even though "Shade" itself is declared. The capture has to exist before this call.
    auto const missing = linked(std::string("list(Shade)"));
    EXPECT_EQ(capture.text(), "Type 'list(Shade)' not found.\n");
    auto const unlinked = makeOption("unlinked");

    struct Request {
        std::function<void()> run;
        std::string message;
    };
    // The wording tells where the request stopped: questions to the option name both type and
    // option, the C++ type name reports only the reference, and an option that was never linked is
    // told to link first.
    std::string const unresolved = "Value type 'list(Shade)' of option 'opt0' is not resolved.";
    std::string const unresolvedReference = "Type 'list(Shade)' is not resolved.";
    std::string const noType = "Option 'unlinked' has no type; link it first.";
    Request const requests[] = {
        {[&] { missing->optional(generation::Cpp); }, unresolved},
        {[&] { missing->optional(generation::Sml); }, unresolved},
        {[&] { missing->defaultValue(); }, unresolved},
        {[&] {
             generation::cppStub(*missing).qualifiedTypeName(*missing,
                                                             missing->data<generation::Cpp>());
         },
         unresolvedReference},
        {[&] { unlinked->defaultValue(); }, noType},
        {[&] {
             generation::smlStub(*unlinked).qualifiedTypeName(*unlinked,
                                                              unlinked->data<generation::Sml>(), 0);
         },
         noType},
    };
    for (auto const& request : requests) {
        try {
            request.run();
            // A non-fatal failure lets the remaining requests run.
            ADD_FAILURE() << "expected UnresolvedReferenceError: " << request.message;
        } catch (UnresolvedReferenceError const& error) {
            // One side is a std::string, so this compares the characters and not the pointers.
            EXPECT_EQ(error.what(), request.message);
        }
    }
}

TEST_F(LinkedOption, DefaultWithoutAnyValueIsRefused) {
    // Declared before the first type lookup, the enumeration takes the name
    // "bool"; it has no default and its Standard ML name is "bool".
    auto const boolEnum = testSupport::makeEnum("bool");
    auto const option = linked(std::string("bool"));
    // Guards the premise of the test: had the name resolved to the built-in bool, defaultValue
    // would answer "false" and the error could not occur.
    ASSERT_EQ(option->type->resolved, boolEnum.get());
    try {
        option->defaultValue();
        FAIL() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Option 'opt0' has no default value.");
    }
}

} // namespace
} // namespace veltran::options_codegen
