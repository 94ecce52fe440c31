/*
 * Follows the elements for deprecated options from XML to generated code. The first tests read a
 * text into io objects and pass single elements to factory::build, to see how lists, repeated
 * children and missing attributes arrive in the model. One test makes the io objects by hand with
 * null children and expects a refusal. The last builds a whole description, in which each
 * deprecation has been expanded into ordinary constraints and transformations, and compares the
 * code these write.
 */
#include "descrParser/factory/Deprecation.hpp"

#include "descrParser/Deprecation.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/IgnoreDefault1.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/Replace1.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/IgnoreDefault1.hpp"
#include "descrParser/io/Replace1.hpp"
#include "support/Descriptions.hpp"
#include "support/ModelHelpers.hpp"
#include "support/StderrCapture.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using Names = std::vector<std::string>;

// The first group feature of the only group of a description text.
template <class IoClass> IoClass const& firstFeature(io::OptionsDescription const& root) {
    // at() and the reference cast throw on a missing or differently typed child, so a wrong text
    // fails the test at once. The result refers into `root`, which must outlive it.
    return dynamic_cast<IoClass const&>(*root.groups.at(0)->derivedChildren.at(0));
}

// A null pointer or another predicate class gives a fixed text, so the comparison fails with a
// readable message instead of following a null pointer.
std::string referenceName(std::shared_ptr<Predicate> const& predicate) {
    auto const* reference = dynamic_cast<PredicateReference const*>(predicate.get());
    return reference ? reference->name : "(not a reference)";
}

TEST(DeprecationBuild, SplitsItsListsKeepsTheFirstMappingOfAnOldValueAndTheFirstCondition) {
    // Two conditions and two mappings of "x" compete here. The `when` attribute wins over the
    // nested isSet, and x keeps its first new value, y, not z.
    auto const root = testSupport::readDescription(R"(<options><group name="DB" exportPrefix="d">
        <deprecation level="+3" options="-a,,-b" substitute="c,,d" default="r,s" abandoned="e"
                     when="w">
          <mapping old="x" new="y"/>
          <isSet name="-a"/>
          <mapping old="x" new="z"/>
          <mapping old="m" new="n"/>
        </deprecation>
        <deprecation level="1" options="-a"/>
    </group></options>)");
    // Deprecations have a list of their own in the io group, apart from derivedChildren, where
    // replace1 and ignoreDefault1 are found.
    auto const& elements = root->groups.at(0)->deprecations;

    auto const full = factory::build<io::Deprecation>(*elements.at(0));
    // The plus sign is accepted as part of the number: "+3" gives 3.
    EXPECT_EQ(full->level, 3);
    // Splitting at commas keeps empty parts, so "-a,,-b" gives three names.
    EXPECT_EQ(full->optionNames, (Names{"-a", "", "-b"}));
    // value_or turns a missing list into an empty one, so a failure shows as a mismatch instead of
    // an access to an empty optional.
    EXPECT_EQ(full->substituteNames.value_or(Names{}), (Names{"c", "", "d"}));
    EXPECT_EQ(full->mapping, (std::map<std::string, std::string>{{"m", "n"}, {"x", "y"}}));
    EXPECT_EQ(full->defaults, (Names{"r", "s"}));
    EXPECT_EQ(full->abandoned, Names{"e"});
    EXPECT_EQ(referenceName(full->predicate), "w");
    // The options, defaults and abandoned values are joined with a comma and a blank, while the
    // substitute appears as "c,,d". The mappings come in the key order of the map, so m stands
    // before x although it was written last.
    EXPECT_EQ(full->label,
              "Deprecation:\\n-a, , -b\\n-> c,,d\\n(m, n), (x, y)\\ndefault:r, s\\nabandoned:e");

    auto const bare = factory::build<io::Deprecation>(*elements.at(1));
    EXPECT_EQ(bare->predicate, nullptr);
    // A missing `substitute` leaves the optional unset, whereas missing mappings, defaults and
    // abandoned values give plain empty containers.
    EXPECT_FALSE(bare->substituteNames.has_value());
    EXPECT_TRUE(bare->mapping.empty());
    EXPECT_TRUE(bare->defaults.empty());
    EXPECT_TRUE(bare->abandoned.empty());
}

TEST(DeprecationBuild, Replace1TakesItsFirstValueSpecificationAndItsPhase) {
    auto const root = testSupport::readDescription(R"(<options><group name="RB" exportPrefix="r">
        <replace1 oldOptions="-o,-p" newOptions="-n" codegenPhase="late">
          <isSet name="-o"/>
          <valueSpec oldValues="1,2" newValues="one">
            <allOldValues>b</allOldValues><allOldValues>a</allOldValues>
            <allOldValues>b</allOldValues><allNewValues>c</allNewValues>
          </valueSpec>
          <valueSpec oldValues="3" newValues="three"/>
        </replace1>
        <replace1 oldOptions="-o" newOptions="-n,,-m"/>
    </group></options>)");
    auto const& group = *root->groups.at(0);

    auto const first = factory::build<io::Replace1>(
        dynamic_cast<io::Replace1 const&>(*group.derivedChildren.at(0)));
    EXPECT_EQ(first->optionNames, (Names{"-o", "-p"}));
    EXPECT_EQ(first->newOptionNames, Names{"-n"});
    // ASSERT stops the test here, because the next checks dereference the optional.
    ASSERT_TRUE(first->valueSpec.has_value());
    // The values are kept as one text: "1,2" is not split, although "-o,-p" in oldOptions is.
    EXPECT_EQ(first->valueSpec->oldValue, "1,2");
    EXPECT_EQ(first->valueSpec->newValue, "one");
    // The elements b, a, b end up in a set, which drops the repeated b and sorts the rest.
    EXPECT_EQ(first->valueSpec->allOldValues, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(first->valueSpec->allNewValues, std::set<std::string>{"c"});
    // With no `when` attribute the nested isSet becomes the condition itself rather than a
    // reference to one.
    EXPECT_NE(dynamic_cast<IsSet const*>(first->predicate.get()), nullptr);
    EXPECT_EQ(first->phase, boost::optional<std::string>("late"));

    auto const second = factory::build<io::Replace1>(
        dynamic_cast<io::Replace1 const&>(*group.derivedChildren.at(1)));
    // The second element has no children and no optional attributes: value specification,
    // condition and phase stay unset, and the empty middle name is kept.
    EXPECT_EQ(second->newOptionNames, (Names{"-n", "", "-m"}));
    EXPECT_FALSE(second->valueSpec.has_value());
    EXPECT_EQ(second->predicate, nullptr);
    EXPECT_EQ(second->phase, boost::none);
}

TEST(DeprecationBuild, IgnoreDefault1KeepsItsDefaultWhole) {
    auto const root = testSupport::readDescription(R"(<options><group name="IB" exportPrefix="i">
        <ignoreDefault1 deprecated="-a,,-b" removalDefault="x,y"/>
    </group></options>)");
    auto const ignore = factory::build<io::IgnoreDefault1>(firstFeature<io::IgnoreDefault1>(*root));
    // The two attributes are treated differently: "-a,,-b" is split into three names, "x,y" stays
    // one value.
    EXPECT_EQ(ignore->optionNames, (Names{"-a", "", "-b"}));
    EXPECT_EQ(ignore->defaultValue, "x,y");
}

TEST(DeprecationBuild, EmptyEntriesOfSchemaObjectsMadeInCodeAreRefused) {
    // Building the objects in code allows a null child to be put into their lists, which the build
    // has to refuse instead of following the pointer.
    io::Deprecation deprecation(
        io::Deprecation::Attributes(io::WithPredicate_base::Attributes(boost::none), boost::none,
                                    boost::none, 1, "-a,-b", boost::none));
    deprecation.mappings.push_back(nullptr);
    io::Replace1 replace(
        io::Replace1_base::Attributes(io::WithPredicate_base::Attributes(boost::none),
                                      io::Transformation::Attributes(boost::none), "-o", "-n"));
    replace.valueSpecs.push_back(nullptr);
    // FAIL returns from the test if nothing is thrown; an exception of another class is not caught
    // here and fails the test too.
    try {
        factory::build<io::Deprecation>(deprecation);
        FAIL() << "no exception";
    } catch (IncompleteElementError const& error) {
        // The message identifies the element by its option text as written, unsplit.
        EXPECT_STREQ(error.what(), "Deprecation of '-a,-b': cannot build an empty 'mapping' child");
    }
    try {
        factory::build<io::Replace1>(replace);
        FAIL() << "no exception";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Replace1 of '-o': cannot build an empty 'valueSpec' child");
    }
}

// From the description text to the group's lists: the stubs append the
// direct builds among the group's transformations; expansion appends every
// deprecation's products after the group's own features.
TEST(DeprecationBuild, DescriptionBuildsExpandsAndWritesEveryDeprecationFeature) {
    testSupport::StderrCapture capture;
    // replace1 uses the predicate isFast before its definition appears. The deprecation of quick
    // has no substitute, and the one of fast has just an abandoned value; these shapes decide what
    // the expansion makes of them.
    auto const description = testSupport::buildDescription(R"(<options>
      <group name="DeprecatedOptions" exportPrefix="d">
        <option name="fast"/>
        <option name="quick" type="string"/>
        <option name="speed" type="string"/>
        <replace1 oldOptions="quick" newOptions="speed" when="isFast">
          <valueSpec oldValues="yes" newValues="high">
            <allOldValues>yes</allOldValues><allOldValues>no</allOldValues>
            <allNewValues>high</allNewValues><allNewValues>low</allNewValues>
          </valueSpec>
        </replace1>
        <deprecation level="1" options="quick" default="no">
          <mapping old="yes" new="y"/>
        </deprecation>
        <ignoreDefault1 deprecated="quick" removalDefault="maybe"/>
        <deprecation level="2" options="fast" abandoned="always"/>
        <predicate id="isFast"><isSet name="fast"/></predicate>
      </group>
    </options>)");
    EXPECT_EQ(capture.text(), "");
    auto const& group = *description->groups.at(0);
    // Expansion empties this list: what the two deprecations stood for is now found among the
    // constraints and transformations below.
    EXPECT_TRUE(group.deprecations.empty());

    std::vector<std::string> constraints;
    for (auto const& constraint : group.constraints) {
        std::ostringstream out;
        constraint->generateAdd(out);
        constraints.push_back(out.str());
    }
    // The single constraint comes from the deprecation of fast. It has no mapping or default, so
    // it adds nothing to the transformations.
    EXPECT_EQ(constraints,
              std::vector<std::string>{"add_constraint (deprecation::make_ErrorAbandoned2\n"
                                       "(OptionFactoryTuple_t ({&fast_}), {{\"always\"}}));\n"});

    std::vector<std::string> transformations;
    for (auto const& transformation : group.transformations) {
        std::ostringstream out;
        transformation->generateAdd(out, "");
        transformations.push_back(out.str());
    }
    // Four entries are expected: the two direct elements first, then two products of the
    // deprecation of quick, its mapping before its default. As that deprecation has no substitute,
    // quick is both the old and the new option, with yes becoming y. Having no condition, it
    // writes an empty optional where replace1 writes isFast_P. The value lists of replace1 come
    // sorted, {"no", "yes"}, not in document order.
    EXPECT_EQ(transformations, (std::vector<std::string>{
                                   "add_transformation\n"
                                   "        (deprecation::make_Replace1\n"
                                   "         (isFast_P,\n"
                                   "          OptionFactoryTuple_t ({&quick_}), \"yes\",\n"
                                   "          OptionFactoryTuple_t ({&speed_}), \"high\",\n"
                                   "          {\"no\", \"yes\"},\n"
                                   "          {\"high\", \"low\"}));\n",
                                   "add_transformation (deprecation::make_IgnoreDefault1\n"
                                   "(OptionFactoryTuple_t ({&quick_}), {\"maybe\"}));\n",
                                   "add_transformation\n"
                                   "        (deprecation::make_Replace1\n"
                                   "         (boost::optional<Predicate>(),\n"
                                   "          OptionFactoryTuple_t ({&quick_}), \"yes\",\n"
                                   "          OptionFactoryTuple_t ({&quick_}), \"y\",\n"
                                   "          {\"yes\"},\n"
                                   "          {\"y\"}));\n",
                                   "add_transformation (deprecation::make_IgnoreDefault1\n"
                                   "(OptionFactoryTuple_t ({&quick_}), {\"no\"}));\n",
                               }));
}

} // namespace
} // namespace veltran::options_codegen
