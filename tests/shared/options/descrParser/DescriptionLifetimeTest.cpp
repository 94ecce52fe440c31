// Descriptions read one after another in one process: what a released
// description held must leave the registries and the built-in description
// sound for the next one.

#include "descrParser/Enum.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/Type.hpp"
#include "support/Descriptions.hpp"
#include "support/StderrCapture.hpp"
#include "support/TypeTexts.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace veltran::options_codegen;

TEST(DescriptionLifetime, ABuiltinNameTakenByAReleasedEnumPassesBackToTheBuiltinType) {
    {
        testSupport::StderrCapture capture;
        // The enumeration is made before the first type lookup and keeps the
        // name while it lives.
        auto const first = testSupport::buildDescription(
            R"(<options><group name="LifetimeEnumGroup" exportPrefix="">)"
            R"(<enum name="File"/><option name="input" type="File"/></group></options>)");
        auto const& input = *first->groups.front()->options.front();
        EXPECT_EQ(&input.resolvedType(),
                  static_cast<Type const*>(first->groups.front()->enums.front().get()));
    }

    testSupport::StderrCapture capture;
    auto const next =
        testSupport::buildDescription(R"(<options><group name="LifetimeFileGroup" exportPrefix="">)"
                                      R"(<option name="output" type="File"/></group></options>)");
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(testSupport::cppName(next->groups.front()->options.front()->resolvedType()),
              "type::File");
}

TEST(DescriptionLifetime, TheBuiltinDescriptionLinkedToAReleasedEnumFindsTheBuiltinTypeAgain) {
    {
        testSupport::StderrCapture capture;
        // The first group lookup links the built-in description while the
        // enumeration holds the name of the built-in option's type.
        auto const first = testSupport::buildDescription(
            R"(<options><group name="LifetimeA" exportPrefix=""><enum name="OptionsFile"/></group>)"
            R"(<group name="LifetimeB" exportPrefix=""><dependency name="LifetimeA"/></group>)"
            R"(</options>)");
        auto const* base = Group::getInstance("BaseGroup");
        EXPECT_EQ(&base->options.front()->resolvedType(),
                  static_cast<Type const*>(first->groups.front()->enums.front().get()));
    }

    testSupport::StderrCapture capture;
    auto const next = testSupport::buildDescription(
        R"(<options><group name="LifetimeC" exportPrefix=""><dependency name="BaseGroup"/>)"
        R"(<predicate id="p"><isSet name="options-file"/></predicate></group></options>)");
    auto const& definition = *next->groups.front()->predicates.front();
    EXPECT_EQ(definition.generateSml(), "        fun p() : bool =\n"
                                        "            isSome(getOption_options_file())\n"
                                        "\n");
    EXPECT_EQ(
        testSupport::cppName(Group::getInstance("BaseGroup")->options.front()->resolvedType()),
        "type::OptionsFile");
    EXPECT_EQ(capture.text(), "");
}

} // namespace
