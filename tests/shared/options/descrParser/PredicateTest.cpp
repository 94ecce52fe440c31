#include "descrParser/Predicate.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace veltran::options_codegen {
namespace {

using testSupport::expandAll;

TEST(Predicate, OwnHeaderLiesUnderTheCorePredicateDirectoryWhateverTheLanguage) {
    testSupport::ProbePredicate const predicate("p", "And");
    for (auto language : {generation::Cpp, generation::Sml}) {
        EXPECT_EQ(expandAll(predicate.dependencyRules(GenerationConfig{language})),
                  (std::vector<std::string>{"\"veltran/shared/options/core/predicate/And.hpp\""}));
    }
}

TEST(Predicate, HookAppendsAfterTheOwnHeader) {
    testSupport::ProbePredicate predicate("p", "Or");
    predicate.extraHeaders = {CppHeader("<vector>"), coreModule() / "x.hpp"};
    EXPECT_EQ(expandAll(predicate.dependencyRules(GenerationConfig{generation::Cpp})),
              (std::vector<std::string>{
                  "\"veltran/shared/options/core/predicate/Or.hpp\"",
                  "<vector>",
                  "\"veltran/shared/options/core/x.hpp\"",
              }));
}

TEST(Predicate, HasNoDefinitionDependenciesByDefault) {
    EXPECT_TRUE(testSupport::ProbePredicate().dependencies().empty());
}

TEST(Predicate, ConvertsToTextThroughDisplay) {
    testSupport::ProbePredicate const predicate("observe:-x");
    EXPECT_EQ(boost::lexical_cast<std::string>(predicate), "observe:-x");
}

} // namespace
} // namespace veltran::options_codegen
