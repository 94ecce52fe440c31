#include "descrParser/PredicateDefinition.hpp"

#include "descrParser/Errors.hpp"
#include "support/ModelHelpers.hpp"
#include "support/ProbePredicate.hpp"

#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

TEST(PredicateDefinition, IsAGraphNodeNamedAfterTheDefinition) {
    auto const option = testSupport::makeOption("x");
    auto const predicate = std::make_shared<testSupport::ProbePredicate>();
    predicate->dependency = option;
    PredicateDefinition const definition("is-x", predicate, {{true, "yes"}});

    EXPECT_EQ(PredicateDefinition::graphId("is-x"), "Predicate:is-x");
    EXPECT_EQ(definition.label, "Predicate:is-x");
    EXPECT_EQ(definition.graphLabel(), "is-x");
    EXPECT_TRUE(definition.graphStyle().empty());
    EXPECT_EQ(definition.messages, (std::map<bool, std::string>{{true, "yes"}}));
    EXPECT_EQ(definition.group, nullptr);
    std::vector<std::shared_ptr<Feature const>> dependencies;
    definition.graphDependencies(dependencies);
    EXPECT_EQ(dependencies, (std::vector<std::shared_ptr<Feature const>>{option}));
}

TEST(PredicateDefinition, PlugsItsPredicateIntoItsGroup) {
    auto const group = testSupport::makeGroup("DefinitionPlugGroup");
    auto const predicate = std::make_shared<testSupport::ProbePredicate>();
    PredicateDefinition definition("p", predicate, {});

    definition.setFeatures(group.get());

    EXPECT_EQ(definition.group, group.get());
    EXPECT_EQ(predicate->pluggedInto, (std::vector<Group const*>{group.get()}));
}

TEST(PredicateDefinition, RefusesAMissingPredicate) {
    try {
        PredicateDefinition("empty-definition", nullptr, {});
        FAIL() << "expected IncompleteElementError";
    } catch (IncompleteElementError const& error) {
        EXPECT_STREQ(error.what(), "Predicate definition 'empty-definition' has no predicate.");
    }
}

} // namespace
} // namespace veltran::options_codegen
