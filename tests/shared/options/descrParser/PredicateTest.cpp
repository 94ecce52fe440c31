#include "descrParser/Predicate.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Requires.hpp"
#include "support/DisplayKinds.hpp"
#include "support/HeaderTexts.hpp"
#include "support/ProbePredicate.hpp"

#include <boost/lexical_cast.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::expandAll;
using testSupport::outcome;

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

// A predicate's own header is kept per class name; it must follow the name
// the class gives at each question.
TEST(Predicate, OwnHeaderIsThatOfTheClassNameAtEachQuestion) {
    auto const ownHeader = [](Predicate const& predicate) {
        return expandAll(predicate.dependencyRules(GenerationConfig{generation::Cpp})).front();
    };
    auto const freshHeader = [](Predicate const& predicate) {
        return "\"veltran/shared/options/core/predicate/" + predicate.className() + ".hpp\"";
    };

    std::vector<std::unique_ptr<testSupport::ProbePredicate>> many;
    for (int index = 0; index < 70; ++index) {
        many.push_back(
            std::make_unique<testSupport::ProbePredicate>("p", "Class" + std::to_string(index)));
    }
    // One place for a predicate, so that a later one is made where an
    // earlier one was.
    alignas(testSupport::ProbePredicate) unsigned char place[sizeof(testSupport::ProbePredicate)];
    auto* placed = new (place) testSupport::ProbePredicate("p", "Placed");

    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    std::vector<Change> const changes{
        {"nothing yet", [] {}},
        {"a name changed in place", [&] { placed->name = "Renamed"; }},
        {"a name longer than a short text holds",
         [&] { placed->name = "ARatherLongClassNameOfTheGenerator"; }},
        {"another predicate at the same address",
         [&] {
             placed->~ProbePredicate();
             placed = new (place) testSupport::ProbePredicate("p", "Reused");
         }},
        {"a name kept early changed", [&] { many[3]->name = "Third"; }},
        {"a name past those kept changed", [&] { many[69]->name = "Last"; }},
        {"every name changed",
         [&] {
             for (auto& predicate : many) {
                 predicate->name += "Again";
             }
         }},
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        EXPECT_EQ(ownHeader(*placed), freshHeader(*placed));
        for (auto const& predicate : many) {
            EXPECT_EQ(ownHeader(*predicate), freshHeader(*predicate));
        }
    }
    EXPECT_EQ(ownHeader(*many[69]), "\"veltran/shared/options/core/predicate/LastAgain.hpp\"");
    placed->~ProbePredicate();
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

// Each label text must read as boost::lexical_cast makes it, in a fresh
// stream of the global locale, whatever the display before it left.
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

// Every display text, in a label as on its own, is what boost::lexical_cast
// makes in a fresh stream, whatever the display or the one before it did to
// the stream; a text that fails leaves the caller's text as it was.
TEST(Predicate, DisplayTextIsAFreshConversionWhateverTheDisplayDoesToItsStream) {
    for (int round = 0; round < 2; ++round) {
        for (auto const& display : testSupport::displayKinds()) {
            SCOPED_TRACE(display.name + ", round " + std::to_string(round));
            auto const predicate = std::make_shared<testSupport::DisplayWith>(display.write);
            auto const fresh =
                outcome([&] { return boost::lexical_cast<std::string>(*predicate); });

            EXPECT_EQ(testSupport::appendedOutcome(*predicate), fresh);
            EXPECT_EQ(outcome([&] { return Requires("x", predicate).graphLabel(); }),
                      fresh.rfind("text: ", 0) == 0 ? "text: Requires:x\\nif " + fresh.substr(6)
                                                    : fresh);
        }
    }
}

// The conversions themselves, so that the comparison above cannot pass on
// two equal mistakes.
TEST(Predicate, FreshConversionsOfTheDisplaysUnderTest) {
    std::vector<std::string> outcomes;
    for (auto const& display : testSupport::displayKinds()) {
        testSupport::DisplayWith const predicate(display.write);
        outcomes.push_back(outcome([&] { return boost::lexical_cast<std::string>(predicate); }));
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            "text: depth=0",
                            "text: fresh",
                            "text: 3.14159 255 1",
                            "text: 12345",
                            "text: global",
                            "text: untied",
                            "text: R",
                            "text: B",
                            "text: E",
                            "text: T",
                            "boost::bad_lexical_cast",
                            "boost::bad_lexical_cast",
                            "boost::bad_lexical_cast",
                            "boost::bad_lexical_cast",
                            "std::runtime_error: display broke",
                            "text: armed",
                            "text: P",
                            "text: ff",
                            "text: ____42",
                        }));
}

} // namespace
} // namespace veltran::options_codegen
