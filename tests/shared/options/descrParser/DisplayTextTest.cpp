#include "descrParser/DisplayText.hpp"

#include "descrParser/And.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/Requires.hpp"
#include "support/DisplayKinds.hpp"

#include <boost/lexical_cast.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace veltran::options_codegen {
namespace {

using testSupport::outcome;

using Operands = std::vector<std::shared_ptr<Predicate>>;

std::shared_ptr<Predicate> isSet(std::string const& option, bool value = true) {
    return std::make_shared<IsSet>(option, value);
}

struct Displayed {
    std::string name;
    std::shared_ptr<Predicate> predicate;
};

// The generator's own displays, then the library's predicates, so that what
// each leaves meets the next one.
std::vector<Displayed> displayedPredicates() {
    std::vector<Displayed> all;
    for (auto const& kind : testSupport::displayKinds()) {
        all.push_back({kind.name, std::make_shared<testSupport::DisplayWith>(kind.write)});
    }
    auto const leavesFormat =
        std::make_shared<testSupport::DisplayWith>(testSupport::displayKinds()[2].write);
    all.push_back({"IsSet", isSet("a")});
    all.push_back({"IsSetExpectingFalse", isSet("b", false)});
    all.push_back({"HasValue", std::make_shared<HasValue>("lang", "c")});
    all.push_back({"HasValueIn", std::make_shared<HasValueIn>("lang", " a,,b")});
    all.push_back({"PredicateReference", std::make_shared<PredicateReference>("p")});
    all.push_back({"Not", std::make_shared<Not>(isSet("a"))});
    all.push_back({"And", std::make_shared<And>(Operands{isSet("a"), isSet("b", false)})});
    all.push_back({"EmptyOr", std::make_shared<Or>(Operands{})});
    all.push_back({"OrOfAndAndNot", std::make_shared<Or>(Operands{
                                        std::make_shared<And>(Operands{isSet("a"), leavesFormat}),
                                        std::make_shared<Not>(leavesFormat), leavesFormat})});
    return all;
}

// The library's own conversions, pinned so that comparing with them cannot
// pass on two equal mistakes.
TEST(DisplayText, FreshConversionsOfTheLibrarysPredicates) {
    std::vector<std::string> texts;
    for (auto const& displayed : displayedPredicates()) {
        if (!std::dynamic_pointer_cast<testSupport::DisplayWith>(displayed.predicate)) {
            texts.push_back(
                outcome([&] { return boost::lexical_cast<std::string>(*displayed.predicate); }));
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "text: IsSet:observe:-a(1)",
                         "text: IsSet:observe:-b(0)",
                         "text: HasValue:observe:-lang c",
                         "text: HasValueIn:observe:-lang  a,,b",
                         "text: PredicateReference:p",
                         "text: ! IsSet:observe:-a(1)",
                         "text: IsSet:observe:-a(1) & IsSet:observe:-b(0)",
                         "text: ",
                         "text: IsSet:observe:-a(1) & 3.14159 255 1 | ! 3.14159 255 1 | "
                         "3.14159 255 1",
                     }));
}

// The texts of a composite's operands, each converted alone, joined; or the
// first failure among them.
std::string joined(std::vector<std::string> const& outcomes, std::string const& joiner) {
    std::string text = "text: ";
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        if (outcomes[index].rfind("text: ", 0) != 0) {
            return outcomes[index];
        }
        text += (index == 0 ? "" : joiner) + outcomes[index].substr(6);
    }
    return text;
}

std::string padded(std::string const& outcome, std::size_t width) {
    if (outcome.rfind("text: ", 0) != 0 || outcome.size() - 6 >= width) {
        return outcome;
    }
    return outcome + std::string(width - (outcome.size() - 6), '.');
}

// Every display reaches every text through which a generator sees it, twice
// in a row, as boost::lexical_cast gives it or as the composite's rule
// builds it from such conversions: in a label, appended to a text, as an
// operand of a composite (next to itself and another predicate), under a
// negation, and inside a composite written to the caller's own stream with
// its format set. A text that fails leaves the caller's text as it was.
TEST(DisplayText, EveryTextIsAFreshConversionWhateverADisplayOrTheCallerDoesToItsStream) {
    auto const other = isSet("x");
    std::string const otherText = "text: IsSet:observe:-x(1)";
    for (int round = 0; round < 2; ++round) {
        for (auto const& displayed : displayedPredicates()) {
            auto const& predicate = displayed.predicate;
            auto const fresh =
                outcome([&] { return boost::lexical_cast<std::string>(*predicate); });
            for (int again = 0; again < 2; ++again) {
                SCOPED_TRACE(displayed.name + ", round " + std::to_string(round) + ", call " +
                             std::to_string(again));

                EXPECT_EQ(outcome([&] { return Requires("y", predicate).graphLabel(); }),
                          fresh.rfind("text: ", 0) == 0 ? "text: Requires:y\\nif " + fresh.substr(6)
                                                        : fresh);

                EXPECT_EQ(testSupport::appendedOutcome(*predicate), fresh);

                And const both(Operands{predicate, predicate, other});
                std::string label = "kept";
                EXPECT_EQ(outcome([&] {
                              appendDisplayText(label, both);
                              return label.substr(4);
                          }),
                          joined({fresh, fresh, otherText}, " & "));
                EXPECT_EQ(outcome([&] { return boost::lexical_cast<std::string>(both); }),
                          joined({fresh, fresh, otherText}, " & "));

                Not const negated(predicate);
                EXPECT_EQ(outcome([&] {
                              std::string negation;
                              appendDisplayText(negation, negated);
                              return negation;
                          }),
                          outcome([&] { return boost::lexical_cast<std::string>(negated); }));

                Or const either(Operands{predicate, other});
                std::ostringstream caller;
                caller << std::boolalpha << std::hex << std::showbase << std::setprecision(2)
                       << std::fixed << std::left << std::setfill('.');
                EXPECT_EQ(outcome([&] {
                              caller << std::setw(90) << either;
                              EXPECT_EQ(caller.width(), 0);
                              return caller.str();
                          }),
                          padded(joined({fresh, otherText}, " | "), 90));
            }
        }
    }
}

// A callback that a display registers writes at the end of that display's
// conversion; it must not write into the text the display went to, even
// when that text is gone.
TEST(DisplayText, ACallbackOfADisplayWritesIntoNoCallersText) {
    auto const registering = std::make_shared<testSupport::DisplayWith>([](std::ostream& out) {
        out << "R";
        out.register_callback(
            [](std::ios_base::event event, std::ios_base& stream, int) {
                if (event == std::ios_base::erase_event) {
                    if (auto* out = dynamic_cast<std::ostream*>(&stream)) {
                        *out << "[written at erase]";
                    }
                }
            },
            0);
    });
    auto* text = new std::string("first:");
    appendDisplayText(*text, *registering);
    EXPECT_EQ(*text, "first:R");
    delete text;
    std::string other;
    appendDisplayText(other, IsSet("x", true));
    EXPECT_EQ(other, "IsSet:observe:-x(1)");

    std::string kept = "first:";
    appendDisplayText(kept, *registering);
    EXPECT_EQ(Requires("y", std::make_shared<IsSet>("x", true)).graphLabel(),
              "Requires:y\\nif IsSet:observe:-x(1)");
    EXPECT_EQ(kept, "first:R");
}

// A stream takes its fill from its locale at its first use, so a display
// made under a global locale that widens a blank pads with what that locale
// gives, however many displays came before it.
TEST(DisplayText, APaddedDisplayFillsAsAStreamMadeUnderTheGlobalLocaleOfTheMoment) {
    testSupport::DisplayWith const padding([](std::ostream& out) { out << std::setw(6) << 42; });
    std::string text;
    appendDisplayText(text, padding);
    EXPECT_EQ(text, "    42");

    auto const previous = std::locale::global(testSupport::wideningLocale());
    for (int call = 0; call < 2; ++call) {
        std::string widened;
        appendDisplayText(widened, padding);
        EXPECT_EQ(widened, "____42");
        EXPECT_EQ(Requires("y", std::make_shared<testSupport::DisplayWith>(padding)).graphLabel(),
                  "Requires:y\\nif ____42");
    }
    EXPECT_EQ(boost::lexical_cast<std::string>(padding), "____42");
    std::locale::global(previous);

    std::string again;
    appendDisplayText(again, padding);
    EXPECT_EQ(again, "    42");
}

// A composite inside a display text being made appends its operands to that
// text; it must not once the stream is no longer in the state in which that
// gives the same text as writing the joined text at once.
TEST(DisplayText, ACompositeWritesIntoTheTextOnlyFromAStreamAsItWasGiven) {
    auto const a = isSet("a");
    auto const composite = std::make_shared<And>(Operands{a, a});
    std::string const pair = "IsSet:observe:-a(1) & IsSet:observe:-a(1)";
    struct Case {
        std::string name;
        std::function<void(std::ostream&)> before;
        std::string expected;
    };
    static std::ostringstream tieTarget;
    std::vector<Case> const cases{
        {"AsGiven", [](std::ostream&) {}, pair},
        {"Width", [](std::ostream& out) { out << std::setw(45) << std::setfill('-'); },
         std::string(45 - pair.size(), '-') + pair},
        {"WidthLeft",
         [](std::ostream& out) { out << std::left << std::setw(44) << std::setfill('-'); },
         pair + std::string(44 - pair.size(), '-')},
        {"Tied", [](std::ostream& out) { out.tie(&tieTarget); }, pair},
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.name);
        testSupport::DisplayWith const wrapping([&](std::ostream& out) {
            each.before(out);
            composite->display(out);
        });
        std::string text = "<";
        appendDisplayText(text, wrapping);
        EXPECT_EQ(text, "<" + each.expected);
        EXPECT_EQ(text.substr(1), boost::lexical_cast<std::string>(wrapping));
    }
    // A stream failed before the composite writes nothing of it; one that
    // catches the composite's failure keeps nothing of its operands.
    testSupport::DisplayWith const failing(
        [](std::ostream& out) { out.setstate(std::ios_base::failbit); });
    auto const failingComposite =
        std::make_shared<And>(Operands{a, std::make_shared<testSupport::DisplayWith>(failing)});
    testSupport::DisplayWith const catching([&](std::ostream& out) {
        out << "[";
        try {
            failingComposite->display(out);
        } catch (boost::bad_lexical_cast const&) {
            out << "caught";
        }
        out << "]";
    });
    std::string caught;
    appendDisplayText(caught, catching);
    EXPECT_EQ(caught, "[caught]");
    EXPECT_EQ(caught, boost::lexical_cast<std::string>(catching));
}

// A display nested in displays deeper than any label of a description.
TEST(DisplayText, DeeplyNestedCompositesDisplayAsTheirOperandsJoined) {
    std::shared_ptr<Predicate> nested = isSet("a");
    std::string expected = "IsSet:observe:-a(1)";
    for (int depth = 0; depth < 300; ++depth) {
        nested = std::make_shared<Or>(Operands{nested, isSet("b", depth % 2 == 0)});
        expected += depth % 2 == 0 ? " | IsSet:observe:-b(1)" : " | IsSet:observe:-b(0)";
        nested = std::make_shared<Not>(nested);
        expected = "! " + expected;
    }
    std::string text;
    appendDisplayText(text, *nested);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(boost::lexical_cast<std::string>(*nested), expected);
}

// Out of any display, and from a caller's stream, no text is the target.
TEST(DisplayText, NoTargetOutsideTheDisplayRunning) {
    std::ostringstream caller;
    EXPECT_EQ(displayTextOf(caller), nullptr);
    std::string* seen = nullptr;
    testSupport::DisplayWith const asking([&](std::ostream& out) {
        seen = displayTextOf(out);
        out << "x";
    });
    std::string text;
    appendDisplayText(text, asking);
    EXPECT_EQ(seen, &text);
    EXPECT_EQ(boost::lexical_cast<std::string>(asking), "x");
    EXPECT_EQ(seen, nullptr);
}

} // namespace
} // namespace veltran::options_codegen
