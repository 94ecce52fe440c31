/*
 * Checks what transformations share through their base class with an optional condition: label,
 * headers, plugging into a group, dependencies and phase. A minimal subclass stands in for the
 * real ones, and a probe predicate records how it is called. Nearly everything is passed on to the
 * condition, so the tests set a transformation with one beside a transformation without, where the
 * null predicate must be skipped.
 */
#include "descrParser/Transformation.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"

#include <gtest/gtest.h>
#include <ostream>

namespace veltran::options_codegen {
namespace {

using testSupport::ProbePredicate;

// The base constructor takes only the label, so the condition is assigned in the body. It may be
// null, which means that the transformation has no condition.
class SampleTransformation : public TransformationWithPredicate {
public:
    SampleTransformation(std::string const& label, std::shared_ptr<Predicate> const& condition)
        : TransformationWithPredicate(label) {
        predicate = condition;
    }

    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override {
        return out << prefix << "add_transformation";
    }
};

std::vector<std::string> expandAll(std::vector<CppHeader> const& headers) {
    std::vector<std::string> texts;
    for (auto const& header : headers) {
        texts.push_back(header.expand());
    }
    return texts;
}

TEST(TransformationWithPredicate, LabelIsTheComposedOneAndPhaseStartsEmpty) {
    SampleTransformation const transformation("ignore x", nullptr);
    EXPECT_EQ(transformation.label, "ignore x");
    EXPECT_EQ(transformation.graphLabel(), "ignore x");
    EXPECT_TRUE(transformation.graphStyle().empty());
    EXPECT_FALSE(transformation.phase);
}

TEST(TransformationWithPredicate, HeadersAreTheConditionsForCppOnly) {
    auto predicate = std::make_shared<ProbePredicate>("p", "Not");
    SampleTransformation const with("t", predicate);
    SampleTransformation const without("t", nullptr);

    // The header belongs to the condition and is named after the probe's second argument, "Not".
    // The transformation adds none of its own.
    EXPECT_EQ(expandAll(with.dependencyRules(GenerationConfig{generation::Cpp})),
              (std::vector<std::string>{"\"veltran/shared/options/core/predicate/Not.hpp\""}));
    EXPECT_TRUE(without.dependencyRules(GenerationConfig{generation::Cpp}).empty());
    EXPECT_TRUE(with.dependencyRules(GenerationConfig{generation::Sml}).empty());
    // A language value that is neither of the named ones used above is not an error; it yields no
    // headers.
    EXPECT_TRUE(with.dependencyRules(GenerationConfig{generation::TargetLanguageEnum(9)}).empty());
}

TEST(TransformationWithPredicate, PlugsItsConditionAndReportsItsDependencies) {
    auto const group = testSupport::makeGroup("TransformationPlugGroup");
    auto const option = testSupport::makeOption("x");
    auto const predicate = std::make_shared<ProbePredicate>();
    predicate->dependency = option;
    SampleTransformation with("t", predicate);
    SampleTransformation without("t", nullptr);

    with.setFeatures(group.get());
    without.setFeatures(group.get());

    // The group is recorded whether or not there is a condition.
    EXPECT_EQ(with.group, group.get());
    EXPECT_EQ(without.group, group.get());
    // One entry means that the condition was plugged exactly once, and into the same group.
    EXPECT_EQ(predicate->pluggedInto, (std::vector<Group const*>{group.get()}));
    std::vector<std::shared_ptr<Feature const>> dependencies;
    with.graphDependencies(dependencies);
    without.graphDependencies(dependencies);
    // Both transformations append to the same list, so the single entry shows that the one without
    // a condition adds nothing, not even a null.
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{option}));
}

// What keeps the earlier phase is boost::none, so a caller can pass on an optional attribute
// without checking it first; a given string replaces "early".
TEST(SetPhase, SetsAGivenPhaseAndKeepsTheEarlierOneOtherwise) {
    auto const transformation = std::make_shared<SampleTransformation>("t", nullptr);
    setPhase(transformation, boost::none);
    EXPECT_FALSE(transformation->phase);

    setPhase(transformation, std::string("early"));
    setPhase(transformation, boost::none);
    EXPECT_EQ(transformation->phase, std::string("early"));

    setPhase(transformation, std::string(""));
    EXPECT_EQ(transformation->phase, std::string(""));
}

} // namespace
} // namespace veltran::options_codegen
