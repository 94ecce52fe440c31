/*
 * Checks the registration statement an IgnoreDefault1 writes for a list of options, and its
 * refusal to write one while a name has no option behind it. The tests build a group with the
 * support helpers, pass it to setFeatures, which looks the names up and fills the options list,
 * and compare the text generateAdd puts into a stream. Calling generateAdd before setFeatures
 * throws, so the order of the two calls matters.
 */
#include "descrParser/IgnoreDefault1.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

TEST(IgnoreDefault1, WritesItsStatementWithThePrefixBeforeItAndEveryPath) {
    GroupParts parts;
    parts.options = {makeOption("old"), makeOption("older,o")};
    auto const group = makeGroup("IgnoreDefaultGroup", parts);
    // The second argument is carried as one string: "x,y" ends up as {"x,y"} in the statement and
    // is not split at its comma.
    IgnoreDefault1 ignore({"old", "older,o"}, "x,y");
    ignore.setFeatures(group.get());

    EXPECT_EQ(ignore.label, "IgnoreDefault1-x,y-DeprecationTransformation-old-older,o");
    EXPECT_EQ(ignore.graphLabel(), "");
    EXPECT_TRUE(ignore.graphStyle().empty());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    ignore.graphDependencies(dependencies);
    // Nothing is reported to the graph although both options are resolved by now.
    EXPECT_TRUE(dependencies.empty());
    EXPECT_EQ(ignore.phase, boost::none);

    std::ostringstream plain;
    ignore.generateAdd(plain, "");
    EXPECT_EQ(plain.str(), "add_transformation (deprecation::make_IgnoreDefault1\n"
                           "(OptionFactoryTuple_t ({&old_, &older_}), {\"x,y\"}));\n");
    std::ostringstream prefixed;
    ignore.generateAdd(prefixed, "d.");
    // The prefix goes before the statement and again after each ampersand, so &old_ becomes
    // &d.old_.
    EXPECT_EQ(prefixed.str(), "d.add_transformation (deprecation::make_IgnoreDefault1\n"
                              "(OptionFactoryTuple_t ({&d.old_, &d.older_}), {\"x,y\"}));\n");

    EXPECT_EQ(testSupport::expandAll(ignore.dependencyRules(GenerationConfig{generation::Sml})),
              (std::vector<std::string>{"\"veltran/shared/options/core/Deprecation.hpp\"",
                                        "\"veltran/shared/options/core/OptionFactoryTuple.hpp\""}));
}

TEST(IgnoreDefault1, AnOptionOfAnotherGroupIsNotFoundAndTheStatementIsRefused) {
    GroupParts seenParts;
    seenParts.options = {makeOption("old")};
    auto const seen = makeGroup("IgnoreDefaultSeen", seenParts);
    auto const group = makeGroup("IgnoreDefaultOwn");
    // The only 'old' sits in a visible group, which the lookup with recurse = 0 does not reach.
    group->visibleGroups = {seen.get()};
    IgnoreDefault1 ignore({"old"}, "d");

    std::ostringstream out;
    try {
        ignore.generateAdd(out, "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(), "Option 'old' is not resolved: it was never plugged into a "
                                   "group.");
    }

    testSupport::StderrCapture capture;
    ignore.setFeatures(group.get());
    EXPECT_EQ(capture.text(), "Feature 'old' not found from 'IgnoreDefaultOwn' (recurse = 0).\n");
    // A failed lookup keeps its slot as a null entry, for which generateAdd gives a different
    // message from the one it gave before plugging.
    EXPECT_EQ(ignore.options, std::vector<std::shared_ptr<Option const>>{nullptr});
    try {
        ignore.generateAdd(out, "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(), "Option 'old' was not found from group 'IgnoreDefaultOwn'.");
    }
    // Both refusals come before the first character is written.
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace veltran::options_codegen
