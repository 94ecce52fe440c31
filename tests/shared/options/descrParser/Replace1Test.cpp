#include "descrParser/Replace1.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/GenerationConfig.hpp"
#include "descrParser/IsSet.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"
#include "support/StderrCapture.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <sstream>

namespace veltran::options_codegen {
namespace {

using testSupport::GroupParts;
using testSupport::makeGroup;
using testSupport::makeOption;
using testSupport::ProbePredicate;

// A group holding the options old, older, new and newer.
class Replace1Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        GroupParts parts;
        parts.options = {makeOption("old"), makeOption("older"), makeOption("new"),
                         makeOption("newer")};
        group = makeGroup(::testing::UnitTest::GetInstance()->current_test_info()->name(), parts);
        group->plugFeatures<Feature>();
    }

    std::string statement(Transformation const& transformation, std::string const& prefix) {
        std::ostringstream out;
        transformation.generateAdd(out, prefix);
        return out.str();
    }

    std::shared_ptr<Group> group;
};

TEST_F(Replace1Fixture, WithoutValueSpecificationOrConditionReplacesTheOptionsOnly) {
    Replace1 replace(nullptr, {"old", "older"}, {"new", "newer"});
    replace.setFeatures(group.get());

    EXPECT_EQ(replace.label, "Replace1-new-newer-DeprecationTransformation-old-older");
    EXPECT_EQ(replace.graphLabel(), replace.label);
    EXPECT_TRUE(replace.graphStyle().empty());
    EXPECT_EQ(statement(replace, ""), "add_transformation\n"
                                      "        (deprecation::make_Replace1\n"
                                      "         (boost::optional<Predicate>(),\n"
                                      "          OptionFactoryTuple_t ({&old_, &older_}),\n"
                                      "          OptionFactoryTuple_t ({&new_, &newer_})));\n");
}

TEST_F(Replace1Fixture, WithValueSpecificationAndPrefixEveryPathAndTheConditionGetThePrefix) {
    auto const condition = std::make_shared<IsSet>("older", true);
    Replace1 replace(condition, {"old"}, {"new"}, "o", "n", {"b", "a"}, {});
    replace.setFeatures(group.get());

    EXPECT_EQ(replace.label,
              "Replace1-IsSet:observe:-older(1)-new-o-n-a-b--DeprecationTransformation-old");
    EXPECT_EQ(statement(replace, "p."), "p.add_transformation\n"
                                        "        (deprecation::make_Replace1\n"
                                        "         (predicate::isSet (p.older_, true),\n"
                                        "          OptionFactoryTuple_t ({&p.old_}), \"o\",\n"
                                        "          OptionFactoryTuple_t ({&p.new_}), \"n\",\n"
                                        "          {\"a\", \"b\"},\n"
                                        "          {}));\n");
    // The phase is kept but never written.
    auto const phased = std::make_shared<Replace1>(
        condition, std::vector<std::string>{"old"}, std::vector<std::string>{"new"}, "o", "n",
        std::set<std::string>{"b", "a"}, std::set<std::string>{});
    setPhase(phased, std::string("late"));
    phased->setFeatures(group.get());
    EXPECT_EQ(phased->phase, boost::optional<std::string>("late"));
    EXPECT_EQ(statement(*phased, "p."), statement(replace, "p."));
}

TEST_F(Replace1Fixture, PlugsOldNamesNewNamesAndConditionInTheOwnGroupOnly) {
    GroupParts seenParts;
    seenParts.options = {makeOption("elsewhere")};
    auto const seen = makeGroup("Replace1Seen", seenParts);
    group->visibleGroups = {seen.get()};
    auto const condition = std::make_shared<ProbePredicate>();
    condition->dependency = group->options[3];
    Replace1 replace(condition, {"old", "gone"}, {"elsewhere", "new"});

    testSupport::StderrCapture capture;
    replace.setFeatures(group.get());
    std::string const from = "' not found from '" + group->name + "' (recurse = 0).\n";
    EXPECT_EQ(capture.text(), "Feature 'gone" + from + "Feature 'elsewhere" + from);
    EXPECT_EQ(replace.group, group.get());
    EXPECT_EQ(condition->pluggedInto, std::vector<Group const*>{group.get()});
    EXPECT_EQ(replace.options,
              (std::vector<std::shared_ptr<Option const>>{group->options[0], nullptr}));

    // The condition's dependencies, then the new options as they stand.
    std::vector<std::shared_ptr<Feature const>> dependencies;
    replace.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{group->options[3], nullptr,
                                                                         group->options[2]}));

    try {
        statement(replace, "");
        FAIL() << "no exception";
    } catch (UnresolvedReferenceError const& error) {
        EXPECT_EQ(error.what(), "Option 'gone' was not found from group '" + group->name + "'.");
    }
}

TEST_F(Replace1Fixture, HeadersAreTheDeprecationHeadersThenTheConditionsWhateverTheLanguage) {
    std::vector<std::string> const own{
        "\"veltran/shared/options/core/Deprecation.hpp\"",
        "\"veltran/shared/options/core/OptionFactoryTuple.hpp\"",
    };
    Replace1 const without(nullptr, {"old"}, {"new"});
    Replace1 const with(std::make_shared<ProbePredicate>(), {"old"}, {"new"});
    for (auto const language : {generation::Cpp, generation::Sml}) {
        EXPECT_EQ(testSupport::expandAll(without.dependencyRules(GenerationConfig{language})), own);
        auto withCondition = own;
        withCondition.push_back(testSupport::predicateHeader("Probe"));
        EXPECT_EQ(testSupport::expandAll(with.dependencyRules(GenerationConfig{language})),
                  withCondition);
    }
}

TEST_F(Replace1Fixture, RefusesAConditionThatCannotBeDisplayed) {
    auto const condition = std::make_shared<ProbePredicate>();
    condition->failDisplay = true;
    EXPECT_THROW(Replace1(condition, {"old"}, {"new"}), boost::bad_lexical_cast);
    EXPECT_THROW(Replace1(condition, {"old"}, {"new"}, "o", "n", {}, {}), boost::bad_lexical_cast);
}

} // namespace
} // namespace veltran::options_codegen
