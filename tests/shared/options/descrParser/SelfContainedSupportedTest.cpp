/*
 * Checks how the supported-values tables of an option turn into transformations and, from their
 * restricted rows, into constraints. XML is first read into registration features; one test then
 * builds a whole description from them, while the others hand them straight to the stub's build,
 * which appends to two lists the caller owns. Tables are built before restrictions, and both the
 * expected orders and the state left after a failure depend on that.
 */
#include "descrParser/SelfContainedSupported.hpp"

#include "descrParser/CriterionOption.hpp"
#include "descrParser/DumpedSupported.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/MutuallyIncompatible.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/SelfContainedRestricted.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/SelfContainedSupported.hpp"
#include "support/Descriptions.hpp"
#include "support/TestFeatures.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::readDescription;

// What identifies a feature in these tests: a table by its first criterion,
// a restriction by its first criterion and its restricted values, the test
// features (built as nothing) as "-".
std::string identify(std::shared_ptr<Feature> const& feature) {
    // This check has to come first, since the test features leave empty pointers in the lists and
    // the last return would dereference one.
    if (!feature) {
        return "-";
    }
    if (auto const* table = dynamic_cast<Supported const*>(feature.get())) {
        return table->label + " by " + table->criteria.at(0)->optionName;
    }
    if (auto const* restriction = dynamic_cast<SelfContainedRestricted const*>(feature.get())) {
        return restriction->label + " by " + restriction->criteria.at(0)->optionName + " to " +
               restriction->restricted.at(0);
    }
    return feature->label;
}

template <class List> std::vector<std::string> identifyAll(List const& features) {
    std::vector<std::string> ids;
    for (auto const& feature : features) {
        ids.push_back(identify(feature));
    }
    return ids;
}

// The table of an element read on its own.
std::shared_ptr<registration::OptionFeature> readTable(std::string const& xml) {
    // The returned pointer keeps the table alive once the description is gone. The xml must hold
    // at least one element that becomes a child of the option, or the last at(0) throws.
    auto const description = readDescription(R"(<options><group name="TableRead" exportPrefix="t">
        <option name="o">)" + xml + R"(</option></group></options>)");
    return description->groups.at(0)->options.at(0)->derivedChildren.at(0);
}

TEST(SelfContainedSupported, TablesThenRestrictionsTakeTheirPlacesAsTheGroupBuildSplitsThem) {
    // The log outlives a single build, so entries left by an earlier one would otherwise enter the
    // comparison at the end.
    testFeatures::buildLog.clear();
    // Option "a" mixes three tables with a tweak and a rule, so plain XML order would differ from
    // the expected one. The middle row of c1 has no restricted value and must yield no constraint.
    auto const description = factory::build<io::OptionsDescription>(*readDescription(R"(<options>
        <group name="TablesOrder" exportPrefix="t">
          <mutuallyIncompatible names="a,b"/>
          <option name="a">
            <selfContainedSupported><criterionOption option="c1"/>
              <combination restricted="r1"/><combination/><combination restricted="r2"/>
            </selfContainedSupported>
            <testTweak value="t"/>
            <selfContainedSupported><criterionOption option="c2"/>
              <combination restricted="r3"/>
            </selfContainedSupported>
            <testRule/>
            <selfContainedSupported><criterionOption option="c3"/>
              <combination restricted="r4"/>
            </selfContainedSupported>
          </option>
          <option name="b">
            <selfContainedSupported><criterionOption option="c4"/><combination/>
            </selfContainedSupported>
          </option>
          <dumpedSupported name="b"><criterionOption option="c5"/></dumpedSupported>
        </group></options>)"));
    auto const& group = *description->groups.at(0);

    // The split hands the tables of "a" over as 1, 3, 2 and leaves the others
    // as the rule, then the tweak.
    EXPECT_EQ(
        identifyAll(group.transformations),
        (std::vector<std::string>{"Supported-a by c1", "Supported-a by c3", "Supported-a by c2",
                                  "-", "Supported-b by c4", "Supported-b by c5"}));
    // Restrictions follow the order of their tables, then of the rows: c1 gives r1 and r2, c3
    // gives r4, c2 gives r3. The group's mutuallyIncompatible comes last although it is written
    // first.
    EXPECT_EQ(identifyAll(group.constraints),
              (std::vector<std::string>{"Restricted:a by c1 to r1", "Restricted:a by c1 to r2",
                                        "Restricted:a by c3 to r4", "Restricted:a by c2 to r3", "-",
                                        "MutuallyIncompatible:a,b"}));
    EXPECT_EQ(testFeatures::buildLog,
              (std::vector<std::string>{
                  "TestCollected option=a ids:", "TestOptionRule_ODN option=a when=- children=0",
                  "TestOptionTweak_ODN option=a value=t", "TestCollected option=b ids:"}));
}

TEST(SelfContainedSupported, RestrictionsOfOneTableShareCriteriaOfTheirOwn) {
    auto const first = readTable(R"(<selfContainedSupported>
        <criterionOption option="c"/><criterionOption kind="message-overload" option="d"/>
        <combination restricted="r1"/><combination restricted="r2"/>
    </selfContainedSupported>)");
    auto const second = readTable(R"(<selfContainedSupported>
        <criterionOption option="c"/><combination restricted="r3"/>
    </selfContainedSupported>)");
    registration::Constraints constraints;
    registration::Transformations transformations;

    // The name passed here differs from the "o" in the XML, which shows that the results take this
    // argument, and take it whole despite the comma.
    io::SelfContainedSupported::getStub_impl().build(constraints, transformations, "o,oo",
                                                     {first, second});

    ASSERT_EQ(transformations.size(), 2u);
    ASSERT_EQ(constraints.size(), 3u);
    auto const& table = dynamic_cast<SelfContainedSupported const&>(*transformations[0]);
    auto const& r1 = dynamic_cast<SelfContainedRestricted const&>(*constraints[0]);
    auto const& r2 = dynamic_cast<SelfContainedRestricted const&>(*constraints[1]);
    auto const& r3 = dynamic_cast<SelfContainedRestricted const&>(*constraints[2]);
    EXPECT_EQ(table.optionName, "o,oo");
    EXPECT_EQ(r1.optionName, "o,oo");
    // Comparing shared pointers compares addresses, so this holds only if both restrictions refer
    // to the very same criterion objects.
    EXPECT_EQ(r1.criteria, r2.criteria);
    ASSERT_EQ(r1.criteria.size(), 2u);
    EXPECT_EQ(r1.criteria[1]->kind, CriterionOption::PresentationKind::MessageOverload);
    // The table's own criterion objects must not be reused, even though those of the restrictions
    // describe the same options.
    for (std::size_t index = 0; index < table.criteria.size(); ++index) {
        EXPECT_NE(r1.criteria[index], table.criteria[index]);
    }
    EXPECT_NE(r3.criteria.at(0), r1.criteria.at(0));
    EXPECT_NE(r3.criteria.at(0),
              dynamic_cast<Supported const&>(*transformations[1]).criteria.at(0));

    // The lists still hold the earlier results; an empty set of tables must leave both as they
    // are.
    io::SelfContainedSupported::getStub_impl().build(constraints, transformations, "none", {});
    EXPECT_EQ(transformations.size(), 2u);
    EXPECT_EQ(constraints.size(), 3u);
}

TEST(SelfContainedSupported, BadKindSurfacesBeforeAnyRestrictionIsMade) {
    auto const good = readTable(R"(<selfContainedSupported>
        <criterionOption option="c"/><combination restricted="r"/>
    </selfContainedSupported>)");
    // Reading accepts the unknown kind, and the failing lookup runs in build. An exception thrown
    // here would escape the try below and fail the test.
    auto const bad = readTable(R"(<selfContainedSupported>
        <criterionOption kind="Present" option="c"/><combination restricted="r"/>
    </selfContainedSupported>)");
    registration::Constraints constraints;
    registration::Transformations transformations;

    try {
        io::SelfContainedSupported::getStub_impl().build(constraints, transformations, "o",
                                                         {good, bad});
        ADD_FAILURE() << "no exception";
    } catch (std::out_of_range const& error) {
        EXPECT_STREQ(error.what(), "bimap<>: invalid key");
    }
    // The good table was already appended when the bad one threw, and it is not rolled back. Its
    // row "r" has no constraint yet because restrictions start only after the tables are done.
    EXPECT_EQ(transformations.size(), 1u);
    EXPECT_TRUE(constraints.empty());
}

} // namespace
} // namespace veltran::options_codegen
