#include "descrParser/Option.hpp"

#include "descrParser/TypeRef.hpp"
#include "support/ModelHelpers.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;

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
    Option const option("o", std::string("cat"), type, std::string("d"), true, true,
                        std::string("policy"), true, true, std::string("store"), {"s1", "s2"},
                        {{"k", "v"}}, std::string("stop"), true);
    EXPECT_EQ(option.name, "o");
    EXPECT_EQ(option.ownCategory, std::string("cat"));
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
    EXPECT_EQ(option.group, nullptr);
}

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
    categorised->plugFeatures<Feature>();
    uncategorised->plugFeatures<Feature>();

    EXPECT_EQ(own->category(), "OWN");
    EXPECT_EQ(inherited->category(), "GROUP");
    EXPECT_EQ(orphan->category(), "");
    EXPECT_EQ(unplugged->category(), "");
}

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

} // namespace
} // namespace veltran::options_codegen
