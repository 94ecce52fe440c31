/*
 * Checks the texts an enumeration supplies for generated C++ and SML, and how options find it by
 * name. Enums are placed in groups, and connecting a group is what brings its unit, such as
 * Opts_Types, into names, includes and imports; before that the bare name is used. Constructing an
 * enum also registers its name, and linking a description resolves option types to the first enum
 * of that name.
 */
#include "descrParser/Enum.hpp"

#include "descrParser/Literal.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/TypeRef.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeEnum;
using testSupport::makeGroup;
using testSupport::makeOption;

// The expected texts that vary with the declaring group; expectTexts itself holds those that stay
// the same for an enum.
struct EnumTexts {
    std::string cppName;
    std::vector<std::string> includes;
    std::vector<std::string> imports;
    // Flag value 1 appends ".T" and value 2 puts the unit in front, so 3 gives Opts_Types.Color.T.
    std::string smlNames[4]; // by flags 0 to 3
    std::string from;
    std::string to;
};

void expectTexts(Type const& type, EnumTexts const& expected) {
    EXPECT_EQ(testSupport::cppName(type), expected.cppName);
    EXPECT_EQ(testSupport::cppIncludes(type), expected.includes);
    EXPECT_EQ(testSupport::smlImports(type), expected.imports);
    for (unsigned int flags = 0; flags < 4; ++flags) {
        // The flags are printed on failure because the four comparisons would otherwise look alike
        // in the report.
        EXPECT_EQ(testSupport::smlName(type, flags), expected.smlNames[flags]) << flags;
    }
    EXPECT_EQ(testSupport::fromStringS(type, "v"), expected.from);
    EXPECT_EQ(testSupport::toStringS(type, "v"), expected.to);
    EXPECT_EQ(testSupport::paramKind(type), "STRING");
    EXPECT_EQ(testSupport::optKind(type), boost::none);
    EXPECT_EQ(testSupport::smlTypeName(type), type.name);
}

TEST(Enum, TextsNameTheDeclaringGroupsUnit) {
    auto const color = makeEnum("Color");
    GroupParts parts;
    parts.enums = {color};
    auto const group = makeGroup("Opts", parts);
    // This links the enum to its group; without it the unit prefix, the include and the import
    // would be missing.
    group->connect();

    expectTexts(*color, {"Opts_Types::Color",
                         {"\"Opts_Types.hpp\""},
                         {"open Opts_Types"},
                         {"Color", "Color.T", "Opts_Types.Color", "Opts_Types.Color.T"},
                         "Opts_Types.Color.fromStringS (v)",
                         "Opts_Types.Color.toStringS (v)"});
    // The prefix stays free of the unit even when the enum is connected.
    EXPECT_EQ(color->prefix(), "Color.");
    EXPECT_FALSE(color->isMultiple());
    EXPECT_EQ(color->defaultValue, boost::none);
}

TEST(Enum, BeforeConnectTextsUseTheBareName) {
    auto const color = makeEnum("LooseColor");
    GroupParts parts;
    parts.enums = {color};
    auto const group = makeGroup("LooseOpts", parts);

    // Being listed in a group's parts is not enough: LooseOpts appears in none of these texts
    // because connect was not called.
    expectTexts(*color, {"LooseColor",
                         {},
                         {},
                         {"LooseColor", "LooseColor.T", "LooseColor", "LooseColor.T"},
                         "LooseColor.fromStringS (v)",
                         "LooseColor.toStringS (v)"});
}

TEST(Enum, ConstructorKeepsItsFieldsAndRegistersTheName) {
    auto const literal = std::make_shared<Literal>(
        "red", boost::none, false, std::vector<std::string>{}, std::vector<std::string>{});
    Enum const shade("Shade", true, {literal}, {"a comment"});
    // The constructor alone registers the enum; the lookup returns this very object although it
    // belongs to no group.
    EXPECT_EQ(Type::get_instance("Shade"), &shade);
    EXPECT_TRUE(shade.caseSensitive);
    EXPECT_EQ(shade.literals, (std::vector<std::shared_ptr<Literal>>{literal}));
    EXPECT_EQ(shade.comments, (std::vector<std::string>{"a comment"}));
    EXPECT_EQ(shade.group, nullptr);
    EXPECT_TRUE(shade.properties.empty());
    EXPECT_EQ(Enum::toStringSStr(), "toStringS");
    EXPECT_EQ(Enum::fromStringSStr(), "fromStringS");
}

TEST(Enum, OptionsOfEveryGroupResolveToTheFirstEnumOfAName) {
    auto const first = makeEnum("Hue");
    GroupParts firstParts;
    firstParts.enums = {first};
    firstParts.options = {makeOption("first-hue", std::string("Hue"))};
    GroupParts secondParts;
    secondParts.enums = {makeEnum("Hue")};
    secondParts.options = {makeOption("second-hue", std::string("Hue"))};
    GroupParts blindParts;
    // This group declares no enum Hue and names no dependency, yet its option has to resolve too.
    blindParts.options = {makeOption("blind-hue", std::string("Hue"))};
    OptionsDescription const description({makeGroup("HueFirst", firstParts),
                                          makeGroup("HueSecond", secondParts),
                                          makeGroup("HueBlind", blindParts)});
    // Groups are connected before linking. The capture starts only afterwards, so it covers the
    // messages of link alone.
    description.connectGroups();
    testSupport::StderrCapture capture;
    description.link();

    EXPECT_EQ(capture.text(), "");
    // The second group's option also gets the first group's enum, not the one declared beside it:
    // the order of the groups decides.
    EXPECT_EQ(firstParts.options[0]->type->resolved, first.get());
    EXPECT_EQ(secondParts.options[0]->type->resolved, first.get());
    EXPECT_EQ(blindParts.options[0]->type->resolved, first.get());
    EXPECT_EQ(testSupport::cppName(*first), "HueFirst_Types::Hue");
}

} // namespace
} // namespace veltran::options_codegen
