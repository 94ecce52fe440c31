/*
 * Covers the two modifiers, one setting and one inserting, from construction to the call text they
 * generate. Each takes either a fixed value or the name of an argument option with a list of
 * functions to pass it through. Plugging a modifier into a group resolves these names, and the
 * call text can only be made after that. Failed lookups are reported on stderr while plugging, and
 * only asking for the call text turns them into exceptions. The helpers build a pair of groups in
 * which one sees the other, so that both near and far lookups can be tried.
 */
#include "descrParser/Modifier.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Function.hpp"
#include "descrParser/Insert.hpp"
#include "descrParser/Set.hpp"
#include "support/ExpectError.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::expectError;
using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

// A group `stem`Own holding the modified options, which sees `stem`Far, the
// group of an argument option; both plugged.
struct Groups {
    // The other group refers to this one by a raw pointer in its visibleGroups, so both are handed
    // out together to keep it alive.
    std::shared_ptr<Group> far;
    std::shared_ptr<Group> own;
};

// The stem ends up in the group names and through them in the expected texts: "ModCall" gives
// "ModCallFar", and generated code reaches that group as ModCallFar_D.
Groups makeGroups(std::string const& stem) {
    GroupParts farParts;
    farParts.options = {makeOption("source-dir")};
    auto far = makeGroup(stem + "Far", farParts);
    GroupParts ownParts;
    ownParts.options = {makeOption("include-dir,I"), makeOption("output")};
    auto own = makeGroup(stem + "Own", ownParts);
    own->visibleGroups = {far.get()};
    far->plugFeatures<Feature>();
    own->plugFeatures<Feature>();
    return {far, own};
}

// Leaving out the image differs from giving an empty one: the first writes no list after the
// function, the second writes {""}.
std::shared_ptr<Function> function(std::string const& name,
                                   boost::optional<std::string> const& image = boost::none) {
    return std::make_shared<Function>(Function{name, image});
}

// The bar shows where the text ends, so an empty value or a trailing blank would be noticed.
// Chaining it also checks that display returns the stream.
std::string displayed(Action const& action) {
    std::ostringstream out;
    action.display(out) << "|";
    return out.str();
}

TEST(Modifier, CallTextOfTheValueAndTheArgumentFormWithTheirFunctions) {
    auto const groups = makeGroups("ModCall");
    struct Case {
        std::shared_ptr<Modifier> modifier;
        std::string prefix;
        std::string cpp;
    };
    // The third constructor argument selects the argument form, even when the function list is
    // empty. An option of the own group is written as a member, such as include_dir_ from
    // "include-dir,I", and one of a visible group through a getter of that group. A function's
    // image is split at every comma without trimming, so "x,,y" gives three items with an empty
    // one in the middle.
    std::vector<Case> const cases{
        // The value goes in unchanged.
        {std::make_shared<Set>("output", "a\"b\\c"), "", "set (output_, std::string(\"a\"b\\c\"))"},
        {std::make_shared<Insert>("output", ""), "d.",
         "constraint::insert (d.output_, std::string(\"\"))"},
        {std::make_shared<Set>("output", "include-dir,I", std::vector<std::shared_ptr<Function>>{}),
         "", "set (output_, include_dir_)"},
        // The prefix goes before both paths, not before the function names.
        {std::make_shared<Insert>("include-dir,I", "source-dir",
                                  std::vector<std::shared_ptr<Function>>{
                                      function("toPath"), function("select", std::string("x,,y")),
                                      function("none", std::string("")),
                                      function("spaced", std::string(" a , b"))}),
         "d.",
         "constraint::insert (d.include_dir_, d.ModCallFar_D.get_source_dir())\n"
         "          (\"toPath\", &toPath)\n"
         "          (\"select\", &select, {\"x\", \"\", \"y\"})\n"
         "          (\"none\", &none, {\"\"})\n"
         "          (\"spaced\", &spaced, {\" a \", \" b\"})"},
    };
    for (auto const& [modifier, prefix, cpp] : cases) {
        SCOPED_TRACE(cpp);
        // Generating the text before plugging would throw, as the option would still be
        // unresolved.
        modifier->setFeatures(groups.own.get());
        EXPECT_EQ(modifier->generateCpp(groups.own.get(), prefix), cpp);
    }
}

// The display gives the argument's whole name, "include-dir,I", where the call text uses only the
// part before the comma. The empty function list again marks the argument form.
TEST(Modifier, DisplaysTheArgumentOrElseTheValueAfterTheActionsPrefix) {
    EXPECT_EQ(displayed(Set("output", "v")), "set:v|");
    EXPECT_EQ(displayed(Insert("output", "")), "insert:|");
    EXPECT_EQ(displayed(Insert("output", "source-dir", {function("f")})), "insert:source-dir|");
    EXPECT_EQ(displayed(Set("output", "include-dir,I", {})), "set:include-dir,I|");
}

TEST(Modifier, NeedsTheFunctionsIncludeThenItsOwn) {
    // The rules can be asked for without plugging, and the quotes are part of the returned text.
    EXPECT_EQ(Set("o", "v").dependencyRules(),
              (std::vector<std::string>{"\"veltran/shared/options/constraint/functions.hpp\"",
                                        "\"veltran/shared/options/constraint/Set.hpp\""}));
    EXPECT_EQ(Insert("o", "a", {}).dependencyRules(),
              (std::vector<std::string>{"\"veltran/shared/options/constraint/functions.hpp\"",
                                        "\"veltran/shared/options/constraint/Insert.hpp\""}));
    EXPECT_EQ(Set("o", "v").functionName(), "set");
    EXPECT_EQ(Insert("o", "v").functionName(), "constraint::insert");
}

TEST(Modifier, ResolvesItsOptionInItsGroupAndTheArgumentAlsoInTheGroupsItSees) {
    auto const groups = makeGroups("ModResolve");
    auto const& output = groups.own->options[1];
    auto const& sourceDir = groups.far->options[0];
    Set byValue("output", "v");
    Set byArgument("output", "source-dir", {});
    // The modified option is sought only in the own group (recurse = 0), so this lookup fails
    // although the visible group has "source-dir". Its argument "output" is still resolved.
    Insert foreign("source-dir", "output", {});
    Insert unknownArgument("output", "nowhere", {});

    testSupport::StderrCapture capture;
    for (Modifier* modifier :
         std::vector<Modifier*>{&byValue, &byArgument, &foreign, &unknownArgument}) {
        modifier->setFeatures(groups.own.get());
    }

    EXPECT_EQ(capture.text(), "Feature 'source-dir' not found from 'ModResolveOwn' (recurse = 0).\n"
                              "Feature 'nowhere' not found from 'ModResolveOwn' (recurse = 1).\n");
    std::vector<std::shared_ptr<Feature const>> dependencies;
    byValue.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{output}));
    dependencies.clear();
    byArgument.graphDependencies(dependencies);
    foreign.graphDependencies(dependencies);
    unknownArgument.graphDependencies(dependencies);
    // The value form adds one entry, the argument form two: the option, then the argument. An
    // unresolved name leaves a null pointer in its place, so users of the list must expect null.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{output, sourceDir, nullptr,
                                                                         output, output, nullptr}));
}

TEST(Modifier, CallTextNeedsTheOptionAndTheArgumentResolved) {
    auto const groups = makeGroups("ModUnresolved");
    Set foreign("source-dir", "v");
    Insert unknownArgument("output", "nowhere", {});
    Set unplugged("output", "v");
    // Takes up the reports written while plugging; only the exceptions are compared here.
    testSupport::StderrCapture capture;
    foreign.setFeatures(groups.own.get());
    unknownArgument.setFeatures(groups.own.get());

    expectError<UnresolvedReferenceError>(
        [&] { foreign.generateCpp(groups.own.get(), ""); },
        "Option 'source-dir' was not found from group 'ModUnresolvedOwn'.");
    expectError<UnresolvedReferenceError>(
        [&] { unknownArgument.generateCpp(groups.own.get(), ""); },
        "Option 'nowhere' was not found from group 'ModUnresolvedOwn'.");
    // This modifier was never plugged, so no group can be named and the message differs from that
    // of a failed lookup.
    expectError<UnresolvedReferenceError>(
        [&] { unplugged.generateCpp(groups.own.get(), ""); },
        "Option 'output' is not resolved: it was never plugged into a group.");
}

TEST(Modifier, AnArgumentFormWithAMissingFunctionIsRefused) {
    // The constructor itself refuses the list, before any plugging. Positions in the message count
    // from one, so the null at index 1 is called function 2, and the option named is the modified
    // one, not the argument.
    expectError<IncompleteElementError>(
        [] {
            Set("out", "in", {function("f"), nullptr});
        },
        "Function 2 of the modifier of option 'out' is missing.");
}

} // namespace
} // namespace veltran::options_codegen
