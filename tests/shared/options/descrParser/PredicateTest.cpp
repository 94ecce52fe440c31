#include "descrParser/Predicate.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <ostream>
#include <string>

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

// A display that leaves its stream changed, and writes a number and a flag.
class StreamChangingPredicate : public testSupport::ProbePredicate {
public:
    std::ostream& display(std::ostream& out) const override {
        out << 12345 << ' ' << true << std::hex << std::boolalpha << std::setw(9)
            << std::setfill('*');
        return out;
    }
};

// Label texts are made through one kept stream; each must read as
// boost::lexical_cast makes it, in a fresh stream of the global locale.
TEST(Predicate, DisplayTextIsTheConversionWhateverTheLastDisplayLeft) {
    StreamChangingPredicate const changing;
    std::string text = "label:";
    appendDisplayText(text, changing);
    appendDisplayText(text, changing);
    EXPECT_EQ(text, "label:12345 112345 1");

    // Grouping digits in threes, as some locales do.
    struct Grouping : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
        char do_thousands_sep() const override { return ','; }
    };
    auto const previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    std::string grouped;
    appendDisplayText(grouped, changing);
    EXPECT_EQ(grouped, boost::lexical_cast<std::string>(changing));
    EXPECT_EQ(grouped, "12,345 1");
    std::locale::global(previous);
}

} // namespace
} // namespace veltran::options_codegen
