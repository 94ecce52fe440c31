/*
 * Takes `compute` elements from description XML to built Computation objects, then checks what
 * these produce: the generated statement, the label, the phase, the graph dependencies and the
 * headers to include. The XML comes from one template into which a test puts its group names and
 * its `compute` elements. The second test feeds incomplete elements and expects the build to
 * refuse them with a message that names the group.
 */
#include "descrParser/factory/Computation.hpp"

#include "descrParser/Computation.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "support/Descriptions.hpp"
#include "support/ExpectError.hpp"
#include "support/HeaderTexts.hpp"
#include "support/StderrCapture.hpp"

#include <boost/algorithm/string/replace.hpp>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::buildDescription;
using testSupport::expectError;
using testSupport::readDescription;

// The prefix goes in front of the call and of the members it uses: with "d." option a is written
// d.a_, with an empty prefix a_.
std::string statementOf(Transformation const& transformation, std::string const& prefix) {
    std::ostringstream out;
    transformation.generateAdd(out, prefix);
    return out.str();
}

// A group `stem` seeing the group `stem`Base, which holds an argument option,
// with `computes` among the options a, include,I and b and a definition p.
std::string description(std::string const& stem, std::string const& computes) {
    // The base group has to stand first, since a dependency can name just a group that is already
    // registered when the dependent one is built.
    std::string text = R"xml(<options>
      <group name="STEMBase" exportPrefix="b"><option name="src" type="list(Directory)"/></group>
      <group name="STEM" exportPrefix="c">
        <dependency name="STEMBase"/>
        <option name="a"/>
        <option name="include,I" type="list(Directory)"/>
        <option name="b"/>
        <predicate id="p"><isSet name="a"/></predicate>
        COMPUTES
      </group>
    </options>)xml";
    // Runs before the COMPUTES replacement, so it works on the template alone. STEMBase contains
    // STEM and becomes the stem followed by Base, in the group name and in the dependency alike.
    boost::algorithm::replace_all(text, "STEM", stem);
    boost::algorithm::replace_all(text, "COMPUTES", computes);
    return text;
}

TEST(ComputationBuild, ConditionActionsAndPhaseComeFromTheElement) {
    testSupport::StderrCapture capture;
    auto const built = buildDescription(description("ComputeBuild", R"(
        <compute codegenPhase="late">
          <set name="a" value="yes"/>
          <and><isSet name="a"/><not><isSet name="b"/></not></and>
          <insert name="include,I" argument="src" function="last">
            <function name="first" image="x,,y"/>
          </insert>
          <remove name="b"/>
        </compute>
        <compute when="p">
          <isSet name="b"/>
          <set name="b" value="v" argument="a"/>
          <insert name="include,I" argument="src" function="only"/>
        </compute>)"));
    // Index 0 is the base group that holds src; the computations belong to the second group.
    auto const& group = *built->groups[1];
    ASSERT_EQ(group.transformations.size(), 2u);
    // A cast to a reference throws std::bad_cast if the build made another class, so the test
    // fails here instead of reading a null pointer.
    auto const& first = dynamic_cast<Computation const&>(*group.transformations[0]);
    auto const& second = dynamic_cast<Computation const&>(*group.transformations[1]);

    // The condition is written first although its element stands between the actions, which keep
    // their own order. The image "x,,y" becomes three strings, the middle one empty. The function
    // named by the attribute, last, follows the nested function first, and codegenPhase turns into
    // the forcePhase call at the end.
    EXPECT_EQ(statementOf(first, "d."),
              "d.add_transformation\n"
              "        (computation\n"
              "         ((predicate::isSet (d.a_, true)) &\n"
              "         (!(predicate::isSet (d.b_, true))))\n"
              "         (set (d.a_, std::string(\"yes\")))\n"
              "         (constraint::insert (d.include_, d.ComputeBuildBase_D.get_src())\n"
              "          (\"first\", &first, {\"x\", \"\", \"y\"})\n"
              "          (\"last\", &last))\n"
              "         (remove (d.b_))->forcePhase (Transformation::late))");
    // The doubled backslash puts a backslash and the letter n into the label, not a line break.
    EXPECT_EQ(first.label, " set:yes insert:src remove:transform:-b\\nif "
                           "IsSet:observe:-a(1) & ! IsSet:observe:-b(1)");
    // The `when` reference is the condition; a value wins over an argument.
    EXPECT_EQ(statementOf(second, ""),
              "add_transformation\n"
              "        (computation\n"
              "         (p_P)\n"
              "         (set (b_, std::string(\"v\")))\n"
              "         (constraint::insert (include_, ComputeBuildBase_D.get_src())\n"
              "          (\"only\", &only)))");
    EXPECT_EQ(second.label, " set:v insert:src\\nif PredicateReference:p");
    // Without codegenPhase the phase stays unset, which is why the statement above has no
    // forcePhase call.
    EXPECT_FALSE(second.phase);

    auto const& options = group.options;
    auto const& src = built->groups[0]->options[0];
    std::vector<std::shared_ptr<Feature const>> dependencies;
    // Options a and b are each named by an action and by the condition, yet each is listed once.
    // src comes from the base group and follows include,I, the option it is inserted into.
    first.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{options[0], options[1],
                                                                         src, options[2]}));

    auto const headers =
        testSupport::expandAll(first.dependencyRules(GenerationConfig{generation::Cpp}));
    // The predicate's own rules are asked for and spliced in, so this test does not fix which
    // headers a predicate needs.
    auto expected =
        testSupport::expandAll(first.predicate->dependencyRules(GenerationConfig{generation::Cpp}));
    expected.insert(expected.begin(), "\"veltran/shared/options/core/Computation.hpp\"");
    // The headers follow the order of the actions set, insert, remove. "functions" is expected
    // twice, so repeated headers are not dropped at this stage.
    for (std::string const include : {"functions", "Set", "functions", "Insert", "Remove"}) {
        expected.push_back("\"veltran/shared/options/constraint/" + include + ".hpp\"");
    }
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(capture.text(), "");
}

TEST(ComputationBuild, AComputeWithoutConditionOrAModifierWithoutValueOrArgumentIsRefused) {
    struct Case {
        std::string computes;
        std::string message;
    };
    // In the second and third case a function is given, as attribute or as child, but it does not
    // stand in for the missing value or argument.
    std::vector<Case> const cases{
        {R"(<compute><set name="a" value="1"/></compute>)",
         "Element 'compute' has no condition: it needs a 'when' attribute or a predicate child"},
        {R"(<compute when="p"><set name="a" function="f"/></compute>)",
         "Element 'set' of option 'a' has neither a 'value' nor an 'argument' attribute"},
        {R"(<compute when="p"><insert name="include,I"><function name="f"/></insert></compute>)",
         "Element 'insert' of option 'include,I' has neither a 'value' nor an 'argument' "
         "attribute"},
    };
    int index = 0;
    for (auto const& [computes, message] : cases) {
        SCOPED_TRACE(computes);
        // Gives each case its own group, ComputeRefused0 to ComputeRefused2, so the expected
        // message also shows which group was being built.
        std::string const group = "ComputeRefused" + std::to_string(index++);
        // Reading is kept outside expectError: these texts must be read without an exception, and
        // it is the build that refuses them.
        auto const read = readDescription(description(group, computes));
        expectError<IncompleteElementError>([&] { factory::build<io::OptionsDescription>(*read); },
                                            "Group '" + group + "': " + message);
    }
}

} // namespace
} // namespace veltran::options_codegen
