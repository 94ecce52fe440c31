#include "RoadDisplay.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace fuzz {

class RoadDisplayElement;

} // namespace fuzz

namespace treeBinder {

template <> struct ElementTraits<fuzz::RoadDisplayElement> : ElementTraitsDefaults {
    static constexpr char const* className = "fuzz::RoadDisplayElement";
    static constexpr char const* tag = "roadDisplay";
};

} // namespace treeBinder

namespace fuzz {

// The "roadDisplay" element: what the display does, and its text.
class RoadDisplayElement : public codegen::io::Predicate {
public:
    struct Attributes {
        boost::optional<std::string> kind;
        boost::optional<std::string> text;
    };

    explicit RoadDisplayElement(Attributes const& attributes)
        : kind(attributes.kind), text(attributes.text) {}

    static Attributes createAttributes(boost::property_tree::ptree& node) {
        auto const kind = treeBinder::detail::getOptionalAttribute<std::string>("kind", node);
        auto const text = treeBinder::detail::getOptionalAttribute<std::string>("text", node);
        return {kind, text};
    }

    void dumpAttributes(boost::property_tree::ptree& node) const {
        treeBinder::detail::putOptionalAttribute("kind", node, kind);
        treeBinder::detail::putOptionalAttribute("text", node, text);
    }

    static codegen::registration::PredicateClassStub_base const& getStub_impl();
    codegen::registration::PredicateClassStub_base const& getStub() const override {
        return getStub_impl();
    }

    boost::optional<std::string> kind;
    boost::optional<std::string> text;
};

} // namespace fuzz

namespace veltran::options_codegen::factory {

template <> struct BusinessClass<fuzz::RoadDisplayElement> { using type = Predicate; };

template <> std::shared_ptr<Predicate> build(fuzz::RoadDisplayElement const& node) {
    // A number chooses by its value, any other text by a hash of it.
    auto const& text = node.kind.value_or("");
    bool const number = !text.empty() && text.size() < 9 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    unsigned kind = 0;
    for (char const character : text) {
        kind = number ? kind * 10 + static_cast<unsigned>(character - '0')
                      : kind * 31 + static_cast<unsigned char>(character);
    }
    return std::make_shared<fuzz::RoadDisplay>(kind, node.text.value_or("road"));
}

} // namespace veltran::options_codegen::factory

namespace fuzz {

namespace {

int const countWord = std::ios_base::xalloc();
int const markWord = std::ios_base::xalloc();

// Grouping digits in twos, so that a number written under it shows it.
struct TwoDigitGroups : std::numpunct<char> {
    std::string do_grouping() const override { return "\2"; }
    char do_thousands_sep() const override { return '\''; }
    std::string do_truename() const override { return "yes"; }
};

std::locale const& groupingLocale() {
    static std::locale const locale(std::locale::classic(), new TwoDigitGroups);
    return locale;
}

std::ostream& tieTarget() {
    static std::ostringstream stream;
    // Flushing a tie writes nothing, so the stream never grows.
    return stream;
}

std::ostream* streamOf(std::ios_base& stream) {
    return dynamic_cast<std::ostream*>(&stream);
}

void writesAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* out = streamOf(stream)) {
            *out << "[written at erase]";
        }
    }
}

void badAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* out = streamOf(stream)) {
            out->exceptions(std::ios_base::badbit);
            out->setstate(std::ios_base::badbit);
        }
    }
}

void writesAtEveryEvent(std::ios_base::event, std::ios_base& stream, int) {
    if (auto* out = streamOf(stream)) {
        *out << "[event]";
    }
}

void throwsAtErase(std::ios_base::event event, std::ios_base&, int) {
    if (event == std::ios_base::erase_event) {
        throw std::runtime_error("a callback broke");
    }
}

// Numbers and flags show what format and locale the stream has.
void writeShowingFormat(std::ostream& out, std::string const& text) {
    out << text << ':' << 12345 << ' ' << true << ' ' << 2.5;
}

using Change = void (*)(std::ostream&);

Change const changes[] = {
    [](std::ostream&) {},
    [](std::ostream& out) {
        out << std::hex << std::boolalpha << std::showbase << std::setprecision(1) << std::fixed;
    },
    [](std::ostream& out) { out << std::setw(12) << std::setfill('#') << std::left; },
    [](std::ostream& out) { out.imbue(groupingLocale()); },
    [](std::ostream& out) {
        out << (out.rdbuf()->getloc() == std::locale() ? "" : "[buffer elsewhere]");
        out.rdbuf()->pubimbue(groupingLocale());
    },
    [](std::ostream& out) {
        out << out.iword(countWord)++ << (out.pword(markWord) ? "[marked]" : "");
        out.pword(markWord) = &out;
    },
    [](std::ostream& out) {
        out << (out.tie() ? "[tied]" : "");
        out.tie(&tieTarget());
    },
    [](std::ostream& out) { out.register_callback(writesAtErase, 0); },
    [](std::ostream& out) { out.register_callback(badAtErase, 0); },
    [](std::ostream& out) { out.register_callback(writesAtEveryEvent, 0); },
    [](std::ostream& out) { out.register_callback(throwsAtErase, 0); },
    [](std::ostream& out) { out.exceptions(std::ios_base::failbit | std::ios_base::badbit); },
    [](std::ostream& out) {
        out.exceptions(std::ios_base::goodbit);
        out.clear();
    },
    [](std::ostream& out) { out.setstate(std::ios_base::failbit); },
    [](std::ostream& out) {
        out.exceptions(std::ios_base::goodbit);
        out.setstate(std::ios_base::badbit);
    },
    [](std::ostream& out) {
        out.exceptions(std::ios_base::failbit);
        out.setstate(std::ios_base::failbit);
    },
};
constexpr unsigned changeCount = sizeof(changes) / sizeof(changes[0]);

std::stringbuf& elsewhere() {
    static std::stringbuf buffer;
    // Whatever reaches it is dropped, so it never grows.
    buffer.str("");
    return buffer;
}

void pointsElsewhereAtErase(std::ios_base::event event, std::ios_base& stream, int) {
    if (event == std::ios_base::erase_event) {
        if (auto* ios = dynamic_cast<std::ios*>(&stream)) {
            ios->rdbuf(&elsewhere());
        }
    }
}

// copyfmt raises erase_event itself, which must not copy again.
void copiesAFormatBackAtErase(std::ios_base::event event, std::ios_base& stream, int) {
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

// Widens a blank to an underscore, so that a padded number shows which
// locale its stream took its fill from.
struct WidensBlankToUnderscore : std::ctype<char> {
    char do_widen(char character) const override { return character == ' ' ? '_' : character; }
    char const* do_widen(char const* begin, char const* end, char* to) const override {
        for (; begin != end; ++begin, ++to) {
            *to = do_widen(*begin);
        }
        return end;
    }
};

std::locale const& wideningLocale() {
    static std::locale const locale(std::locale::classic(), new WidensBlankToUnderscore);
    return locale;
}

// Chosen apart from the changes above, so that an input keeps the first and
// second changes it had before these were added.
Change const lastChanges[] = {
    [](std::ostream&) {},
    [](std::ostream& out) { out.register_callback(pointsElsewhereAtErase, 0); },
    [](std::ostream& out) { out.register_callback(copiesAFormatBackAtErase, 0); },
    [](std::ostream& out) {
        out.imbue(wideningLocale());
        out << std::setw(4) << 7;
    },
};
constexpr unsigned lastChangeCount = sizeof(lastChanges) / sizeof(lastChanges[0]);

} // namespace

codegen::registration::PredicateClassStub_base const& RoadDisplayElement::getStub_impl() {
    static codegen::registration::PredicateClassStub<RoadDisplayElement> const stub;
    return stub;
}

void registerRoadDisplay() {
    RoadDisplayElement::getStub_impl();
}

RoadDisplay::RoadDisplay(unsigned kind, std::string text) : kind(kind), text(std::move(text)) {}

// The failing changes are rarer than the others, so that most descriptions
// that hold one still build.
std::ostream& RoadDisplay::display(std::ostream& out) const {
    writeShowingFormat(out, text);
    unsigned const first = kind % changeCount;
    changes[first >= changeCount - 3 && (kind / changeCount) % 4 != 0 ? 0 : first](out);
    // A second change, of the harmless ones, on top of the first.
    changes[(kind / 7) % (changeCount - 3)](out);
    // A third, which acts as the stream ends or on the fill, every 208 kinds.
    lastChanges[(kind / (changeCount * 13)) % lastChangeCount](out);
    return out;
}

std::string RoadDisplay::generateCpp(codegen::Group const*, std::string const& prefix) const {
    return prefix + "road(" + text + ")";
}

std::string RoadDisplay::generateSml() const {
    return "road()";
}

std::string const& RoadDisplay::className() const {
    static std::string const name("RoadDisplay");
    return name;
}

} // namespace fuzz
