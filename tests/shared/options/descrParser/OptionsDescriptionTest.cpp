/*
 * Exercises the set-up steps that run over all groups of a description: connecting, linking,
 * plugging, collecting and expanding. The description owns its groups, and each step passes
 * through them in their given order, which decides who wins when two groups declare the same
 * option name. Groups and types are also kept in program-wide registries, which some tests inspect
 * directly.
 */
#include "descrParser/OptionsDescription.hpp"

#include "descrParser/FeatureContainer.hpp"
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

using testSupport::makeEnum;

TEST(OptionsDescription, WithoutGroupsConnectsAndLinksNothing) {
    OptionsDescription const description({});
    description.connectGroups();
    description.link();
    EXPECT_TRUE(description.groups.empty());
    // Both registries outlive a single description, so this also relies on no group or type being
    // left registered from elsewhere.
    EXPECT_TRUE(Group::allInstances().list.empty());
    EXPECT_TRUE(Type::instances().empty());
}

TEST(OptionsDescription, LinkResolvesTheOptionsOfEveryGroupAndReportsMisses) {
    auto const untyped = makeOption("untyped");
    auto const missing = makeOption("missing", std::string("NoSuchType"));
    GroupParts first;
    first.options = {untyped};
    GroupParts second;
    second.options = {missing};
    OptionsDescription const description(
        {makeGroup("LinkFirst", first), makeGroup("LinkSecond", second)});

    testSupport::StderrCapture capture;
    description.link();

    EXPECT_EQ(untyped->type->text, "bool");
    EXPECT_EQ(untyped->type->resolved, Type::get_instance("bool"));
    // A type that cannot be found leaves a null pointer in the reference and one line on stderr;
    // link() itself returns normally.
    EXPECT_EQ(missing->type->resolved, nullptr);
    EXPECT_EQ(capture.text(), "Type 'NoSuchType' not found.\n");
}

TEST(OptionsDescription, ConnectsTheEnumsOfEveryGroup) {
    GroupParts first;
    first.enums = {makeEnum("DescriptionFirstEnum")};
    GroupParts second;
    second.enums = {makeEnum("DescriptionSecondEnum")};
    OptionsDescription const description(
        {makeGroup("DescriptionFirst", first), makeGroup("DescriptionSecond", second)});

    description.connectGroups();

    EXPECT_EQ(first.enums[0]->group, description.groups[0].get());
    EXPECT_EQ(second.enums[0]->group, description.groups[1].get());
}

// The description holds the only reference to the group, so leaving the inner scope destroys it,
// and its name must then no longer be found.
TEST(OptionsDescription, ReleasingItUnregistersItsGroups) {
    {
        OptionsDescription const description({makeGroup("ReleasedGroup")});
        EXPECT_NE(Group::findInstance("ReleasedGroup"), nullptr);
    }
    EXPECT_EQ(Group::findInstance("ReleasedGroup"), nullptr);
}

TEST(SetUpSequence, CollectingIntoOneContainerKeepsTheGroupCollectedFirst) {
    auto const kept = makeOption("both");
    GroupParts first;
    first.options = {kept};
    GroupParts second;
    second.options = {makeOption("both")};
    OptionsDescription const description(
        {makeGroup("CollectFirst", first), makeGroup("CollectSecond", second)});
    description.connectGroups();
    for (auto const& group : description.groups) {
        group->plugFeatures<Feature>();
    }

    FeatureContainer beforeExpansion;
    FeatureContainer afterExpansion;
    testSupport::StderrCapture capture;
    for (auto const& group : description.groups) {
        group->collectFeatures(beforeExpansion);
    }
    for (auto const& group : description.groups) {
        // Expanding between the two passes must not change what a container collects.
        group->expandFeatures();
    }
    for (auto const& group : description.groups) {
        group->collectFeatures(afterExpansion);
    }

    // One line for each pass: the second group's "both" is turned away each time, and the first
    // group's option stays.
    EXPECT_EQ(capture.text(), "both specified twice.\nboth specified twice.\n");
    EXPECT_EQ(beforeExpansion.options, afterExpansion.options);
    EXPECT_EQ(beforeExpansion.options.at("both"), kept);
}

// addOption returns whether it stored the entry. A taken key gives false and leaves the earlier
// option in place, so callers can report the duplicate.
TEST(FeatureContainer, FirstEntryUnderAKeyStays) {
    auto const first = makeOption("a");
    FeatureContainer container;
    EXPECT_TRUE(container.addOption("a", first));
    EXPECT_FALSE(container.addOption("a", makeOption("a")));
    EXPECT_EQ(container.options.at("a"), first);
}

} // namespace
} // namespace veltran::options_codegen
