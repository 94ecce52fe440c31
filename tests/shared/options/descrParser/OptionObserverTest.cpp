/*
 * Checks how an observer finds the option it refers to by name. Plugging it into a group searches
 * that group and the groups visible from there, and stores the result. A failed search is reported
 * on stderr and leaves a null option, which the simple queries tolerate and only resolvedOption
 * turns into an exception. Each new plug replaces the outcome of the one before.
 */
#include "descrParser/OptionObserver.hpp"

#include "descrParser/Errors.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

TEST(OptionObserver, ResolvesThroughTheChainOfVisibleGroups) {
    auto const deep = makeOption("deep");
    deep->internal = true;
    GroupParts deepParts;
    deepParts.options = {deep};
    auto const far = makeGroup("ObserverFar", deepParts);
    auto const near = makeGroup("ObserverNear");
    // The outermost group sees only this middle one, so "deep" is found two steps away and the
    // search must follow visible groups of visible groups.
    near->visibleGroups = {far.get()};
    auto const own = makeGroup("ObserverOwn");
    own->visibleGroups = {near.get()};

    OptionObserver observer("deep");
    testSupport::StderrCapture capture;
    observer.setFeatures(own.get());

    EXPECT_EQ(observer.option, deep);
    EXPECT_TRUE(observer.isInternal());
    EXPECT_EQ(capture.text(), "");
}

TEST(OptionObserver, AnUnknownNameIsReportedAndEmptiesTheOption) {
    GroupParts parts;
    // The option is known by its whole name "a,b", so searching for "a" alone finds nothing.
    parts.options = {makeOption("a,b")};
    auto const group = makeGroup("ObserverMissGroup", parts);
    OptionObserver observer("a");
    // Set by hand to show that a failed search clears an earlier result instead of keeping it.
    observer.option = parts.options.front();

    testSupport::StderrCapture capture;
    observer.setFeatures(group.get());

    EXPECT_EQ(capture.text(), "Feature 'a' not found from 'ObserverMissGroup' (recurse = 1).\n");
    EXPECT_EQ(observer.option, nullptr);
    EXPECT_FALSE(observer.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    observer.graphDependencies(dependencies);
    // The unresolved option still takes a place in the list, as a null pointer.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{nullptr}));
}

TEST(OptionObserver, EveryPlugResolvesAgain) {
    auto const group = makeGroup("ObserverReplugGroup");
    OptionObserver observer("late");
    {
        // The first plug is bound to fail, as the group has no options yet. Its report is captured
        // but not compared.
        testSupport::StderrCapture capture;
        observer.setFeatures(group.get());
    }
    auto const late = makeOption("late");
    // The observer does not notice this by itself; it has to be plugged again to find the new
    // option.
    group->options.push_back(late);
    observer.setFeatures(group.get());

    EXPECT_EQ(observer.option, late);
    EXPECT_FALSE(observer.isInternal());
    std::vector<std::shared_ptr<Feature const>> dependencies;
    observer.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{late}));
}

TEST(OptionObserver, DisplaysTheOptionName) {
    std::ostringstream out;
    OptionObserver("x-y").display(out) << "|";
    EXPECT_EQ(out.str(), "observe:-x-y|");
}

TEST(OptionObserver, ResolvedOptionNamesWhatIsMissingAndWhereItWasSought) {
    OptionObserver observer("gone");
    try {
        // Not plugged yet, so the message can name no group.
        observer.resolvedOption();
        FAIL() << "expected UnresolvedReferenceError";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'gone' is not resolved: it was never plugged into a group.");
    }

    {
        // The group lives only within this block. The observer therefore has to keep the group's
        // name as its own text and not read it through a pointer later.
        auto const group = makeGroup("ObserverGoneGroup");
        testSupport::StderrCapture capture;
        observer.setFeatures(group.get());
    }
    // The group is destroyed by now; its name stays in the message.
    try {
        observer.resolvedOption();
        FAIL() << "expected UnresolvedReferenceError";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(), "Option 'gone' was not found from group 'ObserverGoneGroup'.");
    }

    GroupParts parts;
    parts.options = {makeOption("gone")};
    auto const group = makeGroup("ObserverFoundGroup", parts);
    // A successful plug after a failed one clears the error, and the reference returned is to the
    // group's own option object.
    observer.setFeatures(group.get());
    EXPECT_EQ(&observer.resolvedOption(), parts.options.front().get());
}

} // namespace
} // namespace veltran::options_codegen
