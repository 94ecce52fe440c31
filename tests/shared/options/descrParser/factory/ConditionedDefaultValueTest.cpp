/*
 * Checks that a `conditionedDefaultValue` element gives the same kind of transformation whether it
 * stands in a group, where its `name` attribute picks the option, or inside an `option`, which
 * supplies the name. One description holds three variants, and the test compares order, generated
 * statement, label and dependencies. A second test leaves out the condition in both places and
 * expects the build to throw.
 */
#include "descrParser/factory/ConditionedDefaultValue.hpp"

#include "descrParser/ConditionedDefaultValue.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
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

// An empty prefix writes the target as &level_; "d." writes it as &d.quiet_ and also prefixes the
// options in the condition.
std::string statementOf(Transformation const& transformation, std::string const& prefix) {
    std::ostringstream out;
    transformation.generateAdd(out, prefix);
    return out.str();
}

TEST(ConditionedDefaultValueBuild, GroupAndOptionElementsBuildTheSameTransformation) {
    // Set up before the build, so the check at the end covers messages from building as well as
    // from generating.
    testSupport::StderrCapture capture;
    // The first element names option level and predicate p, both of which stand further down. Such
    // references may therefore point forward in the text.
    auto const built = buildDescription(R"(<options><group name="DefaultBuild" exportPrefix="x">
        <conditionedDefaultValue name="level" value="3" when="p" displayMessage="true">
          <isSet name="verbose,v"/>
        </conditionedDefaultValue>
        <option name="verbose,v">
          <conditionedDefaultValue value="true" codegenPhase="early" forceBeforeStop="true">
            <and><isSet name="level"/><isSet name="quiet" value="false"/></and>
          </conditionedDefaultValue>
        </option>
        <option name="level" type="uinteger"/>
        <option name="quiet"/>
        <predicate id="p"><isSet name="quiet"/></predicate>
        <conditionedDefaultValue name="quiet" value="false">
          <not><isSet name="level"/></not>
        </conditionedDefaultValue>
    </group></options>)");
    auto const& group = *built->groups[0];

    // The option's own element first, then the group's in document order.
    ASSERT_EQ(group.transformations.size(), 3u);
    // The reference casts throw if an entry is of another class, so a wrong order of mixed
    // features cannot pass unnoticed.
    auto const& ofOption = dynamic_cast<ConditionedDefaultValue const&>(*group.transformations[0]);
    auto const& byReference =
        dynamic_cast<ConditionedDefaultValue const&>(*group.transformations[1]);
    auto const& negated = dynamic_cast<ConditionedDefaultValue const&>(*group.transformations[2]);

    // The option's full name, with its short form, is kept here and in the label; the generated
    // code uses just the part before the comma, verbose_.
    EXPECT_EQ(ofOption.optionName, "verbose,v");
    // The two booleans after the value are forceBeforeStop and displayMessage, in that order: this
    // element sets the first and gets true, false, the next one sets the second and gets false,
    // true. An absent attribute counts as false. The phase needs the extra parentheses so that
    // forcePhase is called on the new object.
    EXPECT_EQ(statementOf(ofOption, ""),
              "add_transformation\n"
              "        ((new ConditionedDefaultValue\n"
              "         (&verbose_,\n"
              "          (predicate::isSet (level_, true)) &\n"
              "         (predicate::isSet (quiet_, false)),\n"
              "          \"true\", true, false))->forcePhase (Transformation::early))");
    // An isSet with value="false" appears as (0) in the label and as false in the statement;
    // without the attribute it is 1 and true.
    EXPECT_EQ(ofOption.label,
              "verbose,v = true\\nif IsSet:observe:-level(1) & IsSet:observe:-quiet(0)");
    // The `when` reference is the condition; the nested predicate is dropped.
    EXPECT_EQ(statementOf(byReference, ""), "add_transformation\n"
                                            "        (new ConditionedDefaultValue\n"
                                            "         (&level_,\n"
                                            "          p_P,\n"
                                            "          \"3\", false, true))");
    // The reference is shown by its name p; the isSet behind it is not written out.
    EXPECT_EQ(byReference.label, "level = 3\\nif PredicateReference:p");
    EXPECT_EQ(statementOf(negated, "d."), "d.add_transformation\n"
                                          "        (new ConditionedDefaultValue\n"
                                          "         (&d.quiet_,\n"
                                          "          !(predicate::isSet (d.level_, true)),\n"
                                          "          \"false\", false, false))");

    std::vector<std::shared_ptr<Feature const>> dependencies;
    // Both the option tested by the condition, level, and the option that gets the default, quiet,
    // are reported. verbose,v has no part in this element and is absent.
    negated.graphDependencies(dependencies);
    EXPECT_EQ(dependencies,
              (std::vector<std::shared_ptr<Feature const>>{group.options[1], group.options[2]}));
    EXPECT_EQ(capture.text(), "");
}

TEST(ConditionedDefaultValueBuild, AnElementWithoutConditionIsRefused) {
    // Reading accepts the element without a condition; the exception comes from the build inside
    // expectError.
    auto const inGroup =
        readDescription(R"(<options><group name="DefaultNoCondition" exportPrefix="x">
        <option name="a"/>
        <conditionedDefaultValue name="a" value="1"/>
    </group></options>)");
    expectError<IncompleteElementError>(
        [&] { factory::build<io::OptionsDescription>(*inGroup); },
        "Group 'DefaultNoCondition': Element 'conditionedDefaultValue' of option 'a' has no "
        "condition: it needs a 'when' "
        "attribute or a predicate child");

    // This element has no name attribute, so the message takes the name from the enclosing option,
    // whole as written: '-a,--all'.
    auto const inOption =
        readDescription(R"(<options><group name="DefaultNoCondition" exportPrefix="x">
        <option name="-a,--all"><conditionedDefaultValue value="1"/></option>
    </group></options>)");
    expectError<IncompleteElementError>(
        [&] { factory::build<io::OptionsDescription>(*inOption); },
        "Group 'DefaultNoCondition': Element 'conditionedDefaultValue' of option '-a,--all' has no "
        "condition: it needs a "
        "'when' attribute or a predicate child");
}

} // namespace
} // namespace veltran::options_codegen
