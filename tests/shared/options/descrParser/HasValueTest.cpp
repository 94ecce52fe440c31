/*
 * Tests two predicates on an option's value: HasValue compares with one value, HasValueIn with a
 * comma-separated list. Each is built from an option name and a text; setFeatures then looks the
 * option up from a group, and the generators write C++ or Standard ML from the result. The lookup
 * reports an unknown option but does not throw, so the error surfaces in the generators. The C++
 * text depends on which group owns the option, and the Standard ML text on its linked type.
 */
#include "descrParser/HasValue.hpp"

#include "descrParser/Enum.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/HasValueIn.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

TEST(HasValue, WritesTheValueUnchangedOnTheOptionPathAfterThePrefix) {
    GroupParts farParts;
    farParts.options = {makeOption("far-opt")};
    auto const far = makeGroup("HasValueFar", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("lang")};
    auto const own = makeGroup("HasValueOwn", ownParts);
    own->visibleGroups = {far.get()};
    // An option has no group until plugFeatures sets it, and the generated path depends on that
    // group: an own option is written as its attribute, lang_, a foreign one as an accessor call
    // on its group's path.
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();

    struct Case {
        std::string optionName;
        std::string value;
        std::string prefix;
        std::string cpp;
    };
    Case const cases[] = {
        {"lang", "c++", "", "predicate::hasValue (lang_, \"c++\")"},
        {"lang", "a \"b\"\\", "desc.", "predicate::hasValue (desc.lang_, \"a \"b\"\\\")"},
        {"lang", "", "", "predicate::hasValue (lang_, \"\")"},
        {"far-opt", "x", "p->", "predicate::hasValue (p->HasValueFar_D.get_far_opt(), \"x\")"},
    };
    for (auto const& testCase : cases) {
        HasValue predicate(testCase.optionName, testCase.value);
        predicate.setFeatures(own.get());
        EXPECT_EQ(predicate.generateCpp(own.get(), testCase.prefix), testCase.cpp);
    }
}

TEST(HasValueIn, SplitsTheDomainAtEveryCommaAndQuotesEachValue) {
    GroupParts parts;
    parts.options = {makeOption("lang")};
    auto const group = makeGroup("HasValueInSplitGroup", parts);
    group->plugFeatures<Feature>();

    struct Case {
        std::string domain;
        std::vector<std::string> values;
        std::string cpp;
    };
    // Each comma separates two values, so n commas give n + 1 values. Empty pieces are kept,
    // blanks are not trimmed, and an empty domain yields one empty value, not an empty list.
    Case const cases[] = {
        {"c,cpp", {"c", "cpp"}, "predicate::hasValueIn (lang_, {\"c\", \"cpp\"})"},
        {"a,,b", {"a", "", "b"}, "predicate::hasValueIn (lang_, {\"a\", \"\", \"b\"})"},
        {",a", {"", "a"}, "predicate::hasValueIn (lang_, {\"\", \"a\"})"},
        {"a,", {"a", ""}, "predicate::hasValueIn (lang_, {\"a\", \"\"})"},
        {"a, b", {"a", " b"}, "predicate::hasValueIn (lang_, {\"a\", \" b\"})"},
        {"", {""}, "predicate::hasValueIn (lang_, {\"\"})"},
    };
    for (auto const& testCase : cases) {
        HasValueIn predicate("lang", testCase.domain);
        predicate.setFeatures(group.get());
        // The original text is kept beside the split list, because the display needs it unchanged.
        EXPECT_EQ(predicate.value, testCase.domain);
        EXPECT_EQ(predicate.values, testCase.values) << testCase.domain;
        EXPECT_EQ(predicate.generateCpp(group.get(), ""), testCase.cpp);
        // The display shows the domain as written, not the split list.
        EXPECT_EQ(boost::lexical_cast<std::string>(predicate),
                  "HasValueIn:observe:-lang " + testCase.domain);
    }
}

TEST(HasValueIn, PrefixGoesBeforeThePathOfAnotherGroup) {
    GroupParts farParts;
    farParts.options = {makeOption("mode")};
    auto const far = makeGroup("HasValueInFar", farParts);
    auto const own = makeGroup("HasValueInOwn");
    own->visibleGroups = {far.get()};
    // The option belongs to far, so that is the group whose features need their back pointer; own
    // has no features to plug.
    far->plugFeatures<Feature>();

    HasValueIn predicate("mode", "x,y");
    predicate.setFeatures(own.get());
    // The prefix appears once, in front of the option's path, and not in front of the values.
    EXPECT_EQ(predicate.generateCpp(own.get(), "desc."),
              "predicate::hasValueIn (desc.HasValueInFar_D.get_mode(), {\"x\", \"y\"})");
}

TEST(HasValue, DisplaysClassOptionAndValueText) {
    EXPECT_EQ(boost::lexical_cast<std::string>(HasValue("b", "x y")), "HasValue:observe:-b x y");
    // The separating blank is written even when the value is empty. Displaying needs no
    // setFeatures call, as the option's name comes from the constructor.
    EXPECT_EQ(boost::lexical_cast<std::string>(HasValue("b", "")), "HasValue:observe:-b ");
}

TEST(HasValue, EachClassNeedsOnlyItsOwnHeaderAndNoDefinition) {
    HasValue const single("x", "v");
    HasValueIn const domain("x", "v,w");
    // The required header does not change with the target language, so both languages must give
    // the same single entry.
    for (auto language : {generation::Cpp, generation::Sml}) {
        GenerationConfig const config{language};
        EXPECT_EQ(testSupport::expandAll(single.dependencyRules(config)),
                  (std::vector<std::string>{testSupport::predicateHeader("HasValue")}));
        EXPECT_EQ(testSupport::expandAll(domain.dependencyRules(config)),
                  (std::vector<std::string>{testSupport::predicateHeader("HasValueIn")}));
    }
    EXPECT_TRUE(single.dependencies().empty());
    EXPECT_TRUE(domain.dependencies().empty());
}

TEST(HasValue, DependsOnTheResolvedOptionAndSharesItsInternalFlag) {
    auto const hidden = makeOption("hidden");
    // Despite the option's name, it is the internal flag that is set, which is the one isInternal
    // passes on.
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden, makeOption("plain")};
    auto const group = makeGroup("HasValueGraphGroup", parts);

    HasValue onHidden("hidden", "v");
    HasValueIn onPlain("plain", "v,w");
    onHidden.setFeatures(group.get());
    onPlain.setFeatures(group.get());

    EXPECT_TRUE(onHidden.isInternal());
    EXPECT_FALSE(onPlain.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    onHidden.graphDependencies(dependencies);
    // Appends to the same vector, so the first predicate's entry must survive and come first.
    onPlain.graphDependencies(dependencies);
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{hidden, parts.options[1]}));
}

// An unresolved option leaves the predicate usable in part: it counts as not internal and adds a
// null to the dependencies, so whoever reads that list must expect null entries. Generating text
// throws.
TEST(HasValue, AnUnknownOptionIsReportedAndStopsOnlyTheTextThatNeedsIt) {
    auto const group = makeGroup("HasValueMissingGroup");
    HasValue single("missing", "v");
    HasValueIn domain("missing", "v,w");
    testSupport::StderrCapture capture;
    single.setFeatures(group.get());
    domain.setFeatures(group.get());

    // Each predicate makes its own lookup and its own report; the second is not suppressed as a
    // repeat.
    EXPECT_EQ(capture.text(),
              "Feature 'missing' not found from 'HasValueMissingGroup' (recurse = 1).\n"
              "Feature 'missing' not found from 'HasValueMissingGroup' (recurse = 1).\n");
    EXPECT_FALSE(single.isInternal());
    EXPECT_FALSE(domain.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    single.graphDependencies(dependencies);
    domain.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr, nullptr}));

    std::string const message = "Option 'missing' was not found from group 'HasValueMissingGroup'.";
    // The casts give both elements the common base type, without which the braced list has no
    // single element type to deduce.
    for (HasValue_root const* predicate :
         {static_cast<HasValue_root const*>(&single), static_cast<HasValue_root const*>(&domain)}) {
        try {
            predicate->generateCpp(group.get(), "");
            // FAIL returns from the test function, so if the first predicate does not throw, the
            // second is not tried.
            FAIL() << "expected UnresolvedReferenceError";
        } catch (UnresolvedReferenceError const& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// An option "lang,l" of the enumeration `enumName`, linked, in a group of its
// own, for the Standard ML texts.
class HasValueSml : public ::testing::Test {
protected:
    void SetUp() override {
        auto const* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Adding the running test's name gives each test its own enumeration and group, so names
        // do not collide when several tests share a process.
        language = testSupport::makeEnum(std::string("Lang") + test->name());
        GroupParts parts;
        parts.options = {makeOption("lang,l", language->name)};
        // Linking the option resolves its type to the enumeration, which generateSml needs. It can
        // run before the group exists because makeOption already gave the option its type.
        parts.options.front()->link();
        group = makeGroup(std::string("Group") + test->name(), parts);
    }

    // Takes a non-const predicate because setFeatures stores the option it finds, and that has to
    // happen before generateSml.
    std::string sml(HasValue_root& predicate) const {
        predicate.setFeatures(group.get());
        return predicate.generateSml();
    }

    std::shared_ptr<Enum> language;
    std::shared_ptr<Group> group;
};

TEST_F(HasValueSml, MatchesTheCodeLiteralOfTheValue) {
    // The lookup takes the full name "lang,l", while the getter in the output is built from the
    // part before the comma: getOption_lang.
    HasValue plain("lang,l", "cpp");
    HasValue marked("lang,l", "x-y.z");
    HasValue empty("lang,l", "");
    std::string const type = language->name;
    EXPECT_EQ(sml(plain), "case getOption_lang() of (SOME(" + type + ".CPP)) => true | _ => false");
    // The literal is the value in upper case with '-' and '.' turned into '_', so "x-y.z" becomes
    // X_Y_Z, qualified by the enumeration's name.
    EXPECT_EQ(sml(marked),
              "case getOption_lang() of (SOME(" + type + ".X_Y_Z)) => true | _ => false");
    EXPECT_EQ(sml(empty), "case getOption_lang() of (SOME(" + type + ".)) => true | _ => false");
}

TEST_F(HasValueSml, MatchesAnyCodeLiteralOfTheDomain) {
    std::string const type = language->name;
    struct Case {
        std::string domain;
        std::string alternatives;
    };
    // Each value becomes one qualified alternative, and all of them stand inside a single SOME
    // pattern: "c,cpp" gives two, joined by " | ".
    Case const cases[] = {
        {"c,cpp", type + ".C | " + type + ".CPP"},
        {"a,,b", type + ".A | " + type + ". | " + type + ".B"},
        {"", type + "."},
    };
    for (auto const& testCase : cases) {
        HasValueIn predicate("lang,l", testCase.domain);
        EXPECT_EQ(sml(predicate), "case getOption_lang() of (SOME(" + testCase.alternatives +
                                      ")) => true | _ => false");
    }
}

TEST(HasValue, SmlTextNeedsTheOptionAndItsValueType) {
    GroupParts parts;
    parts.options = {makeOption("unlinked")};
    auto const group = makeGroup("HasValueTypeGroup", parts);
    // Keeps the report about "missing" out of the test's output; its text is not checked here.
    testSupport::StderrCapture capture;
    // This option is found but has neither a type nor a link step behind it, so the message must
    // differ from that of an option that was not found.
    HasValue single("unlinked", "v");
    HasValueIn domain("missing", "v,w");
    single.setFeatures(group.get());
    domain.setFeatures(group.get());

    try {
        single.generateSml();
        FAIL() << "expected UnresolvedReferenceError";
    } catch (UnresolvedReferenceError const& error) {
        // EXPECT_STREQ compares the characters. Both sides are C strings here, and EXPECT_EQ would
        // compare their addresses.
        EXPECT_STREQ(error.what(), "Option 'unlinked' has no value type: it was not linked.");
    }
    try {
        domain.generateSml();
        FAIL() << "expected UnresolvedReferenceError";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'missing' was not found from group 'HasValueTypeGroup'.");
    }
}

} // namespace
} // namespace veltran::options_codegen
