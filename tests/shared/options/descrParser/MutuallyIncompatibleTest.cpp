/*
 * Follows a constraint between options that exclude each other, from its XML element to the C++
 * statement that adds it. An element is read by a registered stub, built into a model object whose
 * names are split at commas, plugged into a group to resolve those names, and finally written out.
 * Problems while reading or plugging go to stderr, so most tests capture it and empty the capture
 * between steps. A name that stays unresolved does not stop the description from being built, but
 * writing the statement then throws.
 */
#include "descrParser/MutuallyIncompatible.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "support/Descriptions.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"
#include "support/TreeText.hpp"

#include <boost/serialization/singleton.hpp>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using boost::property_tree::ptree;
using testSupport::buildDescription;
using testSupport::parseElement;
using testSupport::treeText;

// Finds the stub by element name in the dictionary, as a reader of a whole group would need to,
// instead of naming the class. This way the registration is tested too. The result is null if the
// stub creates another type.
std::shared_ptr<io::MutuallyIncompatible> readElement(std::string const& xml) {
    ptree node = parseElement(xml, "mutuallyIncompatible");
    auto const& stub =
        *veltran::util::Dictionary<std::string, registration::GroupFeatureFamily>::instances().at(
            "mutuallyIncompatible");
    return std::dynamic_pointer_cast<io::MutuallyIncompatible>(stub.create(node));
}

// Returns the statement as text. Exceptions from unresolved names pass through to the caller.
std::string statementOf(Constraint const& constraint) {
    std::ostringstream out;
    constraint.generateAdd(out);
    return out.str();
}

TEST(MutuallyIncompatibleElement, IsReadWarnedAboutRefusedAndWrittenBackByItsStub) {
    // The stub reached through the class is the singleton instance, and the objects it creates
    // refer back to it, which is why addresses are compared here and below.
    auto const& stub = io::MutuallyIncompatible::getStub_impl();
    EXPECT_EQ(stub.key, "mutuallyIncompatible");
    EXPECT_EQ(&stub, &boost::serialization::singleton<registration::GroupConstraintClassStub<
                         io::MutuallyIncompatible>>::get_const_instance());

    testSupport::StderrCapture capture;
    auto const bare = readElement("<mutuallyIncompatible/>");
    EXPECT_EQ(capture.take(),
              "MutuallyIncompatible.hpp:100:Attribute 'MutuallyIncompatible_base::names' not "
              "found.\n");
    // A missing "names" attribute is only warned about. The object exists with an empty string,
    // which is written back as an empty attribute, while the absent "when" is not written at all.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(&bare->getStub(), &stub);
    EXPECT_EQ(bare->names, "");
    EXPECT_EQ(bare->when, boost::none);
    EXPECT_EQ(treeText(stub.dump(bare)), "<xmlattr>\n"
                                         "  names = \"\"\n");

    // At this stage "names" is still the raw text "a,,b"; splitting happens when the model object
    // is built. The expected element puts "when" before "names", the reverse of the text read.
    auto const full = readElement(R"(<mutuallyIncompatible names="a,,b" when="w">
        <isSet name="a"/><not><isSet name="b"/></not></mutuallyIncompatible>)");
    EXPECT_EQ(full->derivedChildren.size(), 2u);
    EXPECT_EQ(treeText(stub.dump(full)),
              treeText(parseElement(R"(<mutuallyIncompatible when="w" names="a,,b">
        <isSet name="a"/><not><isSet name="b"/></not></mutuallyIncompatible>)",
                                    "mutuallyIncompatible")));

    // The messages name the class by this id, so it is computed here and not spelled out.
    std::string const id =
        treeBinder::detail::classId("veltran::options_codegen::io::MutuallyIncompatible");
    // The misspelt attribute "name" and the unknown child are both left over after reading, and
    // either is listed before the exception. The attribute node itself is listed as well, because
    // "name" still sits in it, whereas "names" has been used up.
    EXPECT_THROW(readElement(R"(<mutuallyIncompatible names="a" name="b"><combination/>
        </mutuallyIncompatible>)"),
                 treeBinder::CreationError);
    // The capture was last emptied after the bare element, so this exact match also proves that
    // reading the full element reported nothing.
    EXPECT_EQ(capture.text(), "Some attributes remain for class '" + id + "':\n\t- name\n" +
                                  "Some data remain for class '" + id +
                                  "':\n\t- <xmlattr>\n\t- combination\n");
}

TEST(MutuallyIncompatible, NamesAreTheAttributeSplitAtEveryCommaAndTheFirstConditionWins) {
    struct Case {
        std::string xml;
        std::vector<std::string> names;
        std::string label;
    };
    // Nothing is trimmed or dropped: "a,,b," gives four names, two of them empty, and an empty
    // attribute gives one empty name. In the labels the break before "if" is a backslash followed
    // by an n, not a newline character.
    std::vector<Case> const cases{
        {R"(<mutuallyIncompatible names="a,b"/>)", {"a", "b"}, "MutuallyIncompatible:a,b"},
        {R"(<mutuallyIncompatible names="a, b"/>)", {"a", " b"}, "MutuallyIncompatible:a, b"},
        {R"(<mutuallyIncompatible names="a,,b,"/>)",
         {"a", "", "b", ""},
         "MutuallyIncompatible:a,,b,"},
        {R"(<mutuallyIncompatible names=""/>)", {""}, "MutuallyIncompatible:"},
        {R"(<mutuallyIncompatible names="a"><isSet name="c"/></mutuallyIncompatible>)",
         {"a"},
         "MutuallyIncompatible:a\\nif IsSet:observe:-c(1)"},
        // The nested predicate is built and dropped.
        {R"(<mutuallyIncompatible names="a" when="def"><isSet name="c"/></mutuallyIncompatible>)",
         {"a"},
         "MutuallyIncompatible:a\\nif PredicateReference:def"},
    };
    for (auto const& [xml, names, label] : cases) {
        SCOPED_TRACE(xml);
        auto const constraint = factory::build(*readElement(xml));
        EXPECT_EQ(constraint->names, names);
        // Before plugging there is already one null slot for each name, so the options can be
        // matched to the names by position.
        EXPECT_EQ(constraint->options,
                  std::vector<std::shared_ptr<Option const>>(names.size(), nullptr));
        EXPECT_EQ(constraint->graphLabel(), label);
        EXPECT_EQ(constraint->group, nullptr);
    }
    // Checks the kind of predicate that was kept, not just its text in the label: the "when"
    // reference wins over the nested element.
    auto const referenced = factory::build(*readElement(
        R"(<mutuallyIncompatible names="a" when="def"><isSet name="c"/></mutuallyIncompatible>)"));
    EXPECT_NE(dynamic_cast<PredicateReference const*>(referenced->predicate.get()), nullptr);
}

TEST(MutuallyIncompatible, WritesEveryPathInOneColumnThenTheCondition) {
    // The dependency makes the first group visible to the second, so "far-mode" can be resolved
    // from there and is written through the getter of its own group.
    auto const description = buildDescription(R"(<options>
        <group name="IncompatibleFar" exportPrefix="f"><option name="far-mode"/></group>
        <group name="IncompatibleOwn" exportPrefix="o">
          <dependency name="IncompatibleFar"/>
          <option name="out,o"/><option name="lang"/>
          <mutuallyIncompatible names="out,o,lang,far-mode"/>
          <mutuallyIncompatible names="lang"><isSet name="far-mode"/></mutuallyIncompatible>
        </group></options>)");
    auto const& group = *description->groups.at(1);
    ASSERT_EQ(group.constraints.size(), 2u);

    // Names are split at every comma, so an option whose name lists several
    // cannot be named.
    testSupport::StderrCapture capture;
    // The attribute splits into "out", "o", "lang" and "far-mode", while the option is called
    // "out,o" as a whole. Only 'out' is reported, as writing stops at the first name that fails.
    EXPECT_THROW(statementOf(*group.constraints[0]), UnresolvedReferenceError);
    EXPECT_EQ(capture.take(), "Feature 'out' not found from 'IncompatibleOwn' (recurse = 1).\n");

    // Passing the names as a vector avoids the split, so "out,o" stays in one piece and can be
    // found. The object is not part of the group's constraints and must be plugged by hand.
    auto const pair = std::make_shared<MutuallyIncompatible>(
        std::vector<std::string>{"lang", "far-mode", "out,o"}, nullptr);
    pair->setFeatures(&group);
    // The paths keep the order of the names. The first one starts after 8 blanks and the 28
    // characters up to the opening brace, and the following lines are padded to that same column.
    EXPECT_EQ(statementOf(*pair), "add_constraint\n"
                                  "        (new MutuallyIncompatible ({&lang_,\n"
                                  "                                    &IncompatibleFar_D.get_far_"
                                  "mode(),\n"
                                  "                                    &out_}))");
    // The condition follows the closed list on a line of its own and is the second constructor
    // argument.
    EXPECT_EQ(statementOf(*group.constraints[1]),
              "add_constraint\n"
              "        (new MutuallyIncompatible ({&lang_},\n"
              "          predicate::isSet (IncompatibleFar_D.get_far_mode(), true)))");
    EXPECT_EQ(capture.text(), "");
}

TEST(MutuallyIncompatible, HeadersAndGraphDependenciesFollowTheNames) {
    testSupport::StderrCapture capture;
    auto const description =
        buildDescription(R"(<options><group name="IncompatibleGraph" exportPrefix="g">
          <option name="a"/><option name="b"/>
          <mutuallyIncompatible names="b,missing,a"><isSet name="a"/></mutuallyIncompatible>
        </group></options>)");
    // Building the description plugs the constraint, which gives the first report of the missing
    // name.
    EXPECT_EQ(capture.take(),
              "Feature 'missing' not found from 'IncompatibleGraph' (recurse = 1).\n");
    auto const& group = *description->groups.at(0);
    auto const& constraint = *group.constraints.at(0);

    std::vector<std::shared_ptr<Feature const>> dependencies;
    constraint.graphDependencies(dependencies);
    // One entry for each name in the order of the names, with null for the missing one. The option
    // used by the condition adds no entry of its own.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{
                                group.options.at(1), nullptr, group.options.at(0)}));
    EXPECT_TRUE(constraint.graphStyle().empty());
    // C++ output needs the constraint's own header followed by that of its condition; SML output
    // needs none.
    EXPECT_EQ(
        testSupport::expandAll(constraint.dependencyRules(GenerationConfig{generation::Cpp})),
        (std::vector<std::string>{"\"veltran/shared/options/constraint/MutuallyIncompatible.hpp\"",
                                  testSupport::predicateHeader("IsSet")}));
    EXPECT_TRUE(constraint.dependencyRules(GenerationConfig{generation::Sml}).empty());
    EXPECT_EQ(dynamic_cast<MutuallyIncompatible const&>(constraint).className(),
              "MutuallyIncompatible");

    // The missing name is looked up again, and reported again.
    std::ostringstream out;
    try {
        constraint.generateAdd(out);
        ADD_FAILURE() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'missing' was not found from group 'IncompatibleGraph'.");
    }
    // The exception comes before anything is written, so the stream never holds half a statement.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(capture.take(),
              "Feature 'missing' not found from 'IncompatibleGraph' (recurse = 1).\n");

    // Built directly and never plugged, so the message says so instead of naming a group.
    MutuallyIncompatible const unplugged({"a"}, nullptr);
    try {
        statementOf(unplugged);
        ADD_FAILURE() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_STREQ(error.what(),
                     "Option 'a' is not resolved: it was never plugged into a group.");
    }
}

} // namespace
} // namespace veltran::options_codegen
