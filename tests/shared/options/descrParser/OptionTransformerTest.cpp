/*
 * Checks that a transformer, built from an option name alone, finds its option when it is plugged
 * into a group and afterwards offers it as a graph dependency and prints it. A miss is not an
 * exception: the option stays null and a line goes to stderr.
 */
#include "descrParser/OptionTransformer.hpp"

#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

TEST(OptionTransformer, ResolvesInItsOwnGroupOnly) {
    auto const own = makeOption("own");
    GroupParts otherParts;
    otherParts.options = {makeOption("elsewhere")};
    auto const other = makeGroup("TransformerOther", otherParts);
    GroupParts parts;
    parts.options = {own};
    auto const group = makeGroup("TransformerOwn", parts);
    // Makes "elsewhere" reachable for a search that follows visible groups, so the miss proves
    // that this lookup stays in its own group, as "recurse = 0" reports.
    group->visibleGroups = {other.get()};

    OptionTransformer local("own");
    OptionTransformer foreign("elsewhere");
    testSupport::StderrCapture capture;
    local.setFeatures(group.get());
    foreign.setFeatures(group.get());

    EXPECT_EQ(local.option, own);
    EXPECT_EQ(foreign.option, nullptr);
    EXPECT_EQ(capture.text(),
              "Feature 'elsewhere' not found from 'TransformerOwn' (recurse = 0).\n");
}

TEST(OptionTransformer, AppendsItsOptionOnceAndDisplaysItsName) {
    auto const option = makeOption("x");
    GroupParts parts;
    parts.options = {option};
    auto const group = makeGroup("TransformerGraph", parts);
    OptionTransformer transformer("x");
    transformer.setFeatures(group.get());

    std::vector<std::shared_ptr<Feature const>> dependencies;
    transformer.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{option}));

    std::ostringstream out;
    // display returns the stream, and the chained "|" shows that nothing follows the name.
    transformer.display(out) << "|";
    EXPECT_EQ(out.str(), "transform:-x|");
}

} // namespace
} // namespace veltran::options_codegen
