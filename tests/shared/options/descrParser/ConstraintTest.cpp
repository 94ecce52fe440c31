/*
 * Tests what ConstraintWithPredicate provides to its subclasses, through a minimal subclass
 * defined here. The name and the optional predicate given to the constructor determine the label;
 * className determines the constraint's own header; plugging and graph dependencies are passed on
 * to the predicate. Most behaviour is checked both with a predicate and with a null one, since
 * null is a legal value that simply drops the predicate's share.
 */
#include "descrParser/Constraint.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <ostream>

namespace veltran::options_codegen {
namespace {

using testSupport::ProbePredicate;

// Supplies just the statement and the class name, so whatever else the tests observe comes from
// the base class. The name "Sample" becomes the file name in constraint/Sample.hpp.
class SampleConstraint : public ConstraintWithPredicate {
public:
    SampleConstraint(std::string const& name, std::shared_ptr<Predicate> const& predicate)
        : ConstraintWithPredicate(name, predicate) {}

    std::ostream& generateAdd(std::ostream& out) const override { return out << "add_constraint"; }
    std::string const& className() const override {
        // Static because className returns a reference; a plain local string would be destroyed on
        // return and leave the caller with a dangling one.
        static std::string const name = "Sample";
        return name;
    }
};

// Headers are compared as expanded text, in list order, so a failed expectation prints readable
// include names.
std::vector<std::string> expandAll(std::vector<CppHeader> const& headers) {
    std::vector<std::string> texts;
    for (auto const& header : headers) {
        texts.push_back(header.expand());
    }
    return texts;
}

TEST(ConstraintWithPredicate, WithoutPredicateLabelIsTheNameAndTheOnlyHeaderTheClass) {
    SampleConstraint const constraint("requires x", nullptr);
    EXPECT_EQ(constraint.label, "requires x");
    EXPECT_EQ(constraint.graphLabel(), "requires x");
    EXPECT_TRUE(constraint.graphStyle().empty());
    EXPECT_EQ(expandAll(constraint.dependencyRules(GenerationConfig{generation::Cpp})),
              (std::vector<std::string>{"\"veltran/shared/options/constraint/Sample.hpp\""}));
}

// The constraint's own header comes first and the predicate's after it. That is the reverse of
// ConditionedDefaultValue, where the condition's headers lead.
TEST(ConstraintWithPredicate, LabelShowsTheConditionAndHeadersFollowTheOwnOne) {
    auto const predicate = std::make_shared<ProbePredicate>("observe:-y", "IsSet");
    SampleConstraint const constraint("requires x", predicate);
    EXPECT_EQ(constraint.label, "requires x\\nif observe:-y");
    EXPECT_EQ(constraint.graphLabel(), constraint.label);
    EXPECT_EQ(expandAll(constraint.dependencyRules(GenerationConfig{generation::Cpp})),
              (std::vector<std::string>{
                  "\"veltran/shared/options/constraint/Sample.hpp\"",
                  "\"veltran/shared/options/core/predicate/IsSet.hpp\"",
              }));
}

TEST(ConstraintWithPredicate, ListsNoHeaderForOtherLanguages) {
    auto const predicate = std::make_shared<ProbePredicate>();
    SampleConstraint const with("c", predicate);
    SampleConstraint const without("c", nullptr);
    // Languages are made by casting numbers, so the check does not depend on named enumerators.
    // The constraint's own header disappears as well as the predicate's, hence both objects are
    // tested.
    for (auto language : {generation::TargetLanguageEnum(1), generation::TargetLanguageEnum(5)}) {
        EXPECT_TRUE(with.dependencyRules(GenerationConfig{language}).empty());
        EXPECT_TRUE(without.dependencyRules(GenerationConfig{language}).empty());
    }
}

TEST(ConstraintWithPredicate, RefusesAConditionThatCannotBeDisplayed) {
    auto const predicate = std::make_shared<ProbePredicate>();
    predicate->failDisplay = true;
    // The exception comes from building the label in the constructor, so a constraint with an
    // unusable label never exists.
    EXPECT_THROW(SampleConstraint("c", predicate), boost::bad_lexical_cast);
}

TEST(ConstraintWithPredicate, PlugsItsConditionIntoTheSameGroup) {
    auto const group = testSupport::makeGroup("ConstraintPlugGroup");
    auto const predicate = std::make_shared<ProbePredicate>();
    SampleConstraint with("c", predicate);
    SampleConstraint without("c", nullptr);

    with.setFeatures(group.get());
    // Plugging must tolerate the null predicate and still record the group.
    without.setFeatures(group.get());

    EXPECT_EQ(with.group, group.get());
    EXPECT_EQ(without.group, group.get());
    EXPECT_EQ(predicate->pluggedInto, (std::vector<Group const*>{group.get()}));
}

TEST(ConstraintWithPredicate, GraphDependenciesAreTheConditions) {
    auto const option = testSupport::makeOption("x");
    auto const predicate = std::make_shared<ProbePredicate>();
    predicate->dependency = option;
    std::vector<std::shared_ptr<Feature const>> withDependencies;
    // The constraint was never plugged and is a temporary, yet the dependency is delivered: the
    // predicate is asked directly, and the list shares ownership of the option after the
    // constraint is gone.
    SampleConstraint("c", predicate).graphDependencies(withDependencies);
    EXPECT_EQ(withDependencies, (std::vector<std::shared_ptr<Feature const>>{option}));

    std::vector<std::shared_ptr<Feature const>> withoutDependencies;
    SampleConstraint("c", nullptr).graphDependencies(withoutDependencies);
    // A null predicate adds nothing at all, not even a null entry.
    EXPECT_TRUE(withoutDependencies.empty());
}

} // namespace
} // namespace veltran::options_codegen
