#include "support/DisplayKinds.hpp"

#include <boost/lexical_cast.hpp>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace testSupport {

namespace {

int const depthWord = std::ios_base::xalloc();
int const seenWord = std::ios_base::xalloc();

// Grouping digits in threes, as some locales do.
struct ThreeDigitGroups : std::numpunct<char> {
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return ','; }
};

std::locale const& groupingLocale() {
    static std::locale const locale(std::locale::classic(), new ThreeDigitGroups);
    return locale;
}

// Writes into whatever stream it is called for at the end of the stream's
// life; at a conversion stream's destruction it finds no stream any more.
void writeAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* out = dynamic_cast<std::ostream*>(&stream)) {
            *out << "[written at erase]";
        }
    }
}

void badAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* out = dynamic_cast<std::ostream*>(&stream)) {
            out->exceptions(std::ios_base::badbit);
            out->setstate(std::ios_base::badbit);
        }
    }
}

void writeAtEveryEvent(std::ios_base::event, std::ios_base& stream, int) {
    if (auto* out = dynamic_cast<std::ostream*>(&stream)) {
        *out << "[event]";
    }
}

void throwAtErase(std::ios_base::event event, std::ios_base&, int) {
    if (event == std::ios_base::erase_event) {
        throw std::runtime_error("callback broke");
    }
}

// Points whatever stream it is called for at another buffer as the stream
// ends; at a conversion stream's destruction it finds no stream any more.
std::stringbuf& elsewhere() {
    static std::stringbuf buffer;
    return buffer;
}

void pointElsewhereAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* ios = dynamic_cast<std::ios*>(&stream)) {
            ios->rdbuf(&elsewhere());
        }
    }
}

// Copies the format of a stream just made back onto whatever stream it is
// called for as that stream ends; copyfmt itself raises erase_event, which
// must not copy again.
void copyFormatBackAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    static std::ostream const saved(nullptr);
    static bool copying = false;
    if (event == std::ios_base::erase_event && !copying) {
        if (auto* ios = dynamic_cast<std::ios*>(&stream)) {
            copying = true;
            ios->copyfmt(saved);
            copying = false;
        }
    }
}

// Widens a blank to an underscore, so that a stream's fill shows the locale
// it was taken from: a stream takes it at its first use.
struct WidensBlankToUnderscore : std::ctype<char> {
    char do_widen(char character) const override { return character == ' ' ? '_' : character; }
    char const* do_widen(char const* begin, char const* end, char* to) const override {
        for (; begin != end; ++begin, ++to) {
            *to = do_widen(*begin);
        }
        return end;
    }
};

std::ostringstream& tieTarget() {
    static std::ostringstream stream;
    return stream;
}

} // namespace

std::locale const& wideningLocale() {
    static std::locale const locale(std::locale::classic(), new WidensBlankToUnderscore);
    return locale;
}

DisplayWith::DisplayWith(std::function<void(std::ostream&)> write) : write(std::move(write)) {}

std::ostream& DisplayWith::display(std::ostream& out) const {
    write(out);
    return out;
}

std::string DisplayWith::generateCpp(veltran::options_codegen::Group const*,
                                     std::string const&) const {
    return "with";
}

std::string DisplayWith::generateSml() const {
    return "with";
}

std::string const& DisplayWith::className() const {
    static std::string const name("DisplayWith");
    return name;
}

std::vector<DisplayKind> const& displayKinds() {
    static std::vector<DisplayKind> const kinds{
        {"CountsInAnIword", [](std::ostream& out) { out << "depth=" << out.iword(depthWord)++; }},
        {"MarksAPword",
         [](std::ostream& out) {
             out << (out.pword(seenWord) ? "seen" : "fresh");
             out.pword(seenWord) = &out;
         }},
        {"LeavesItsFormatChanged",
         [](std::ostream& out) {
             out << 3.14159265 << ' ' << 255 << ' ' << true << std::setprecision(2) << std::fixed
                 << std::hex << std::boolalpha << std::setw(8) << std::setfill('_')
                 << std::showbase;
         }},
        {"LeavesAGroupingLocale",
         [](std::ostream& out) {
             out << 12345;
             out.imbue(groupingLocale());
         }},
        {"LeavesItsBufferInAGroupingLocale",
         [](std::ostream& out) {
             out << (out.rdbuf()->getloc() == std::locale() ? "global" : "other");
             out.rdbuf()->pubimbue(groupingLocale());
         }},
        {"TiesItsStream",
         [](std::ostream& out) {
             out << (out.tie() ? "tied" : "untied");
             out.tie(&tieTarget());
         }},
        {"RegistersACallbackThatWritesAtErase",
         [](std::ostream& out) {
             out << "R";
             out.register_callback(writeAtErase, 0);
         }},
        {"RegistersACallbackThatMakesTheStreamBadAtErase",
         [](std::ostream& out) {
             out << "B";
             out.register_callback(badAtErase, 0);
         }},
        {"RegistersACallbackThatWritesAtEveryEvent",
         [](std::ostream& out) {
             out << "E";
             out.register_callback(writeAtEveryEvent, 0);
         }},
        {"RegistersACallbackThatThrowsAtErase",
         [](std::ostream& out) {
             out << "T";
             out.register_callback(throwAtErase, 0);
         }},
        {"ArmsFailbitExceptionsAndFails",
         [](std::ostream& out) {
             out << "half";
             out.exceptions(std::ios_base::failbit);
             out.setstate(std::ios_base::failbit);
         }},
        {"FailsItsStream",
         [](std::ostream& out) {
             out << "half";
             out.setstate(std::ios_base::failbit);
         }},
        {"MakesItsStreamBad",
         [](std::ostream& out) {
             out << "half";
             out.setstate(std::ios_base::badbit);
         }},
        {"DisarmsExceptionsAndMakesItsStreamBad",
         [](std::ostream& out) {
             out << "half";
             out.exceptions(std::ios_base::goodbit);
             out.setstate(std::ios_base::badbit);
         }},
        {"ThrowsAnErrorOfItsOwn",
         [](std::ostream& out) {
             out << "half";
             throw std::runtime_error("display broke");
         }},
        {"LeavesExceptionsArmedAndSucceeds",
         [](std::ostream& out) {
             out << "armed";
             out.exceptions(std::ios_base::failbit | std::ios_base::badbit);
         }},
        {"RegistersACallbackThatPointsTheStreamElsewhereAtErase",
         [](std::ostream& out) {
             out << "P";
             out.register_callback(pointElsewhereAtErase, 0);
         }},
        {"RegistersACallbackThatCopiesAFormatBackAtErase",
         [](std::ostream& out) {
             out << std::hex << 255;
             out.register_callback(copyFormatBackAtErase, 0);
         }},
        {"ImbuesAWideningLocaleAndPads",
         [](std::ostream& out) {
             out.imbue(wideningLocale());
             out << std::setw(6) << 42;
         }},
    };
    return kinds;
}

std::string outcome(std::function<std::string()> const& convert) {
    try {
        return "text: " + convert();
    } catch (boost::bad_lexical_cast const&) {
        return "boost::bad_lexical_cast";
    } catch (std::ios_base::failure const&) {
        return "std::ios_base::failure";
    } catch (std::runtime_error const& error) {
        return std::string("std::runtime_error: ") + error.what();
    }
}

std::string appendedOutcome(veltran::options_codegen::Predicate const& predicate) {
    std::string text = "kept";
    auto const result = outcome([&] {
        veltran::options_codegen::appendDisplayText(text, predicate);
        return text.substr(4);
    });
    if (result.rfind("text: ", 0) != 0 && text != "kept") {
        return result + ", leaving the text changed to \"" + text + "\"";
    }
    return result;
}

} // namespace testSupport
