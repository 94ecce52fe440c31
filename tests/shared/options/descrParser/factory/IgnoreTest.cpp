/*
 * Builds `ignore` elements from XML descriptions and checks the resulting transformation: its
 * generated statement, label, phase and dependencies. The element may stand directly in a group,
 * where it names its option, or inside an `option`, which then supplies the option. Where success
 * is expected, the text is read and built in one call. Where refusal is expected, reading comes
 * first and only the build runs inside the checked callable, so a condition is demanded by the
 * build and not by the reader.
 */
#include "descrParser/factory/Ignore.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Ignore.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/ExpectError.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::buildDescription;
using testSupport::expectError;
using testSupport::readDescription;

// The prefix goes before each member the statement names: with "d." the text has
// `d.add_transformation`, `&d.serial_` and `d.p_P`, with "" the bare names.
std::string statementOf(Transformation const& transformation, std::string const& prefix) {
    std::ostringstream out;
    transformation.generateAdd(out, prefix);
    return out.str();
}

TEST(IgnoreBuild, GroupAndOptionElementsBuildTheSameTransformation) {
    testSupport::StderrCapture capture;
    // Both `ignore` elements use `jobs,j`, `serial` or `p` ahead of their declarations, so
    // resolution must not depend on document order.
    auto const built = buildDescription(R"(<options><group name="IgnoreBuild" exportPrefix="x">
        <ignore name="jobs,j" value="0" codegenPhase="">
          <or><isSet name="serial"/><hasValue name="jobs,j" value="1"/></or>
        </ignore>
        <option name="serial"><ignore when="p"><isSet name="jobs,j"/></ignore></option>
        <option name="jobs,j" type="uinteger"/>
        <predicate id="p"><isSet name="jobs,j"/></predicate>
    </group></options>)");
    auto const& group = *built->groups[0];

    // The option's own element first, then the group's.
    ASSERT_EQ(group.transformations.size(), 2u);
    // A cast to a reference throws std::bad_cast for another type, so a wrong transformation fails
    // the test here and no null pointer has to be checked.
    auto const& ofOption = dynamic_cast<Ignore const&>(*group.transformations[0]);
    auto const& ofGroup = dynamic_cast<Ignore const&>(*group.transformations[1]);

    // The `when` reference is the condition; the nested predicate is dropped.
    EXPECT_EQ(statementOf(ofOption, "d."), "d.add_transformation\n"
                                           "        (new Ignore\n"
                                           "         (&d.serial_,\n"
                                           "          d.p_P))");
    EXPECT_EQ(ofOption.label, "Ignore serialPredicateReference:p");
    EXPECT_FALSE(ofOption.phase);
    // An empty phase is a phase.
    EXPECT_EQ(statementOf(ofGroup, ""),
              "add_transformation\n"
              "        ((new Ignore\n"
              "         (&jobs_, \"0\",\n"
              "          (predicate::isSet (serial_, true)) |\n"
              "         (predicate::hasValue (jobs_, \"1\"))))->forcePhase (Transformation::))");
    // Nothing separates the option name from the condition's display text, hence `jobs,jIsSet`.
    EXPECT_EQ(ofGroup.label, "Ignore jobs,jIsSet:observe:-serial(1) | HasValue:observe:-jobs,j 1");

    std::vector<std::shared_ptr<Feature const>> dependencies;
    ofGroup.graphDependencies(dependencies);
    // Duplicates stay in the list: `jobs,j` is both the ignored option and one the condition
    // tests, so it appears twice, after `serial`. Shared pointers compare by address, so these
    // must be the group's own option objects.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{
                                group.options[0], group.options[1], group.options[1]}));
    EXPECT_EQ(capture.text(), "");
}

TEST(IgnoreBuild, AnElementWithoutConditionIsRefused) {
    auto const inGroup =
        readDescription(R"(<options><group name="IgnoreNoCondition" exportPrefix="x">
        <option name="a"/>
        <ignore name="a" value="1"/>
    </group></options>)");
    expectError<IncompleteElementError>([&] { factory::build<io::OptionsDescription>(*inGroup); },
                                        "Group 'IgnoreNoCondition': Element 'ignore' of option 'a' "
                                        "has no condition: it needs a 'when' attribute or a "
                                        "predicate child");

    auto const inOption =
        readDescription(R"(<options><group name="IgnoreNoCondition" exportPrefix="x">
        <option name="-a,--all"><ignore/></option>
    </group></options>)");
    // The element carries no name here, so the message takes the full name of the enclosing
    // option.
    expectError<IncompleteElementError>(
        [&] { factory::build<io::OptionsDescription>(*inOption); },
        "Group 'IgnoreNoCondition': Element 'ignore' of option '-a,--all' has no condition: it "
        "needs a 'when' attribute or "
        "a predicate child");
}

} // namespace
} // namespace veltran::options_codegen
