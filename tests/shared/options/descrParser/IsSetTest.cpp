/*
 * Checks the predicate that asks whether an option has been set, in its C++ and Sml forms. The
 * name and the expected state given to the constructor are enough for the display text and
 * headers, while setFeatures must first find the option before code can be generated. C++ output
 * depends on which group asks, and Sml output on the option's value type, which link() has to
 * establish beforehand. An unknown option is reported on stderr during plugging and throws only
 * when code is requested.
 */
#include "descrParser/IsSet.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

// Expects `call` to raise UnresolvedReferenceError with `message`.
template <class Call> void expectUnresolved(Call const& call, std::string const& message) {
    try {
        call();
        // This records a failure without leaving the helper, so the caller's later checks still
        // run. An exception of another type is not caught and ends the test.
        ADD_FAILURE() << "expected UnresolvedReferenceError: " << message;
    } catch (UnresolvedReferenceError const& error) {
        // The right side is a std::string, so the text is compared and not the pointer.
        EXPECT_EQ(error.what(), message);
    }
}

TEST(IsSet, WritesTheOptionPathForTheAskingGroupAfterThePrefix) {
    GroupParts farParts;
    farParts.options = {makeOption("lang")};
    auto const far = makeGroup("IsSetFar", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("out-file,o")};
    auto const own = makeGroup("IsSetOwn", ownParts);
    own->visibleGroups = {far.get()};
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();

    struct Case {
        std::string optionName;
        bool value;
        std::string prefix;
        std::string cpp;
    };
    // An option of the asking group is written as its variable: "out-file,o" loses the part after
    // the comma and its hyphen turns into an underscore, giving out_file_. One from another group
    // is read through that group's getter. The prefix precedes the whole path in both cases.
    Case const cases[] = {
        {"out-file,o", true, "", "predicate::isSet (out_file_, true)"},
        {"out-file,o", false, "desc.", "predicate::isSet (desc.out_file_, false)"},
        {"lang", true, "", "predicate::isSet (IsSetFar_D.get_lang(), true)"},
        {"lang", false, "desc.", "predicate::isSet (desc.IsSetFar_D.get_lang(), false)"},
    };
    for (auto const& testCase : cases) {
        IsSet predicate(testCase.optionName, testCase.value);
        predicate.setFeatures(own.get());
        EXPECT_EQ(predicate.generateCpp(own.get(), testCase.prefix), testCase.cpp);
    }
}

TEST(IsSet, DisplaysTheOptionAndTheExpectedStateThroughTheStream) {
    EXPECT_EQ(boost::lexical_cast<std::string>(IsSet("lang", true)), "IsSet:observe:-lang(1)");
    EXPECT_EQ(boost::lexical_cast<std::string>(IsSet("lang", false)), "IsSet:observe:-lang(0)");
    std::ostringstream alpha;
    // The expected state goes through the caller's stream with its flags in force, so true and
    // false replace 1 and 0 here.
    alpha << std::boolalpha << IsSet("a,b", false);
    EXPECT_EQ(alpha.str(), "IsSet:observe:-a,b(false)");
}

TEST(IsSet, NeedsOnlyItsOwnHeaderAndNoDefinition) {
    IsSet const predicate("x", true);
    for (auto language : {generation::Cpp, generation::Sml}) {
        // The header is required for Sml as well as for C++.
        EXPECT_EQ(testSupport::expandAll(predicate.dependencyRules(GenerationConfig{language})),
                  (std::vector<std::string>{testSupport::predicateHeader("IsSet")}));
    }
    EXPECT_TRUE(predicate.dependencies().empty());
    EXPECT_EQ(predicate.className(), "IsSet");
}

TEST(IsSet, DependsOnTheResolvedOptionAndSharesItsInternalFlag) {
    auto const hidden = makeOption("hidden");
    hidden->internal = true;
    GroupParts parts;
    parts.options = {hidden, makeOption("plain")};
    auto const group = makeGroup("IsSetGraphGroup", parts);

    IsSet onHidden("hidden", true);
    IsSet onPlain("plain", false);
    onHidden.setFeatures(group.get());
    onPlain.setFeatures(group.get());

    // The flag is not stored in the predicate but comes from the option found by setFeatures.
    EXPECT_TRUE(onHidden.isInternal());
    EXPECT_FALSE(onPlain.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    onHidden.graphDependencies(dependencies);
    // graphDependencies appends to the vector it is given, so the two calls collect their options
    // in call order.
    onPlain.graphDependencies(dependencies);
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{hidden, parts.options[1]}));
}

TEST(IsSet, AnUnknownOptionIsReportedAndStopsOnlyTheTextThatNeedsIt) {
    auto const group = makeGroup("IsSetMissingGroup");
    IsSet predicate("missing", true);
    testSupport::StderrCapture capture;
    predicate.setFeatures(group.get());

    EXPECT_EQ(capture.text(),
              "Feature 'missing' not found from 'IsSetMissingGroup' (recurse = 1).\n");
    // With no option resolved, the predicate counts as not internal instead of failing.
    EXPECT_FALSE(predicate.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    predicate.graphDependencies(dependencies);
    // The unresolved option is still reported, as a null entry that users of the list must expect.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));
    // Display uses the stored name alone and so works without an option.
    EXPECT_EQ(boost::lexical_cast<std::string>(predicate), "IsSet:observe:-missing(1)");

    std::string const message = "Option 'missing' was not found from group 'IsSetMissingGroup'.";
    expectUnresolved([&] { predicate.generateCpp(group.get(), ""); }, message);
    expectUnresolved([&] { predicate.generateSml(); }, message);
}

TEST(IsSet, SmlTextReadsAFlagThroughItsAccessorAndOtherTypesThroughTheGetter) {
    GroupParts parts;
    parts.options = {makeOption("flag-x", std::string("bool")), makeOption("untyped"),
                     makeOption("out-file,o", std::string("File")),
                     makeOption("name", std::string("string"))};
    auto const group = makeGroup("IsSetSmlGroup", parts);
    for (auto const& option : parts.options) {
        // Linking gives each option its value type. Without this step generateSml throws, as the
        // next test shows.
        option->link();
    }

    struct Case {
        std::string optionName;
        bool value;
        std::string sml;
    };
    // A bool option is read directly, and so is one declared without a type. Other types ask
    // whether the optional getter holds something: out-file,o as a File gives
    // isSome(getOption_out_file()). An expected state of false puts "not" in front of either form.
    Case const cases[] = {
        {"flag-x", true, "get_flag_x()"},
        {"flag-x", false, "not get_flag_x()"},
        {"untyped", true, "get_untyped()"},
        {"out-file,o", true, "isSome(getOption_out_file())"},
        {"out-file,o", false, "not isSome(getOption_out_file())"},
        {"name", false, "not isSome(getOption_name())"},
    };
    for (auto const& testCase : cases) {
        IsSet predicate(testCase.optionName, testCase.value);
        predicate.setFeatures(group.get());
        EXPECT_EQ(predicate.generateSml(), testCase.sml);
    }
}

TEST(IsSet, SmlTextNeedsTheOptionsValueTypeButCppTextDoesNot) {
    GroupParts parts;
    parts.options = {makeOption("unlinked"), makeOption("unknown", std::string("IsSetNoSuchType"))};
    auto const group = makeGroup("IsSetTypeGroup", parts);
    group->plugFeatures<Feature>();
    testSupport::StderrCapture capture;
    // Just the second option is linked, and to a type name that does not exist. This separates two
    // failures: no type because linking never happened, and a type that linking could not resolve.
    parts.options[1]->link();

    IsSet unlinked("unlinked", true);
    IsSet unknown("unknown", false);
    unlinked.setFeatures(group.get());
    unknown.setFeatures(group.get());
    // The C++ text needs the option's path and not its type, so both predicates can write it.
    EXPECT_EQ(unlinked.generateCpp(group.get(), ""), "predicate::isSet (unlinked_, true)");
    EXPECT_EQ(unknown.generateCpp(group.get(), ""), "predicate::isSet (unknown_, false)");
    expectUnresolved(
        [&] { unlinked.generateSml(); },
        "Option 'unlinked' in group 'IsSetTypeGroup' has no value type: it was not linked.");
    expectUnresolved([&] { unknown.generateSml(); },
                     "Value type 'IsSetNoSuchType' of option 'unknown' in group 'IsSetTypeGroup' "
                     "is not resolved.");
}

} // namespace
} // namespace veltran::options_codegen
