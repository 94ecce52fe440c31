#include "descrParser/Predicate.hpp"

#include <boost/filesystem/path.hpp>
#include <boost/lexical_cast.hpp>
#include <ios>
#include <locale>
#include <ostream>
#include <streambuf>
#include <string>
#include <typeinfo>
#include <vector>

namespace veltran::options_codegen {

namespace {

boost::filesystem::path const predicateDirectory("predicate");

} // namespace

std::vector<std::string> Predicate::dependencies() const {
    return {};
}

std::vector<CppHeader> Predicate::dependencyRules(GenerationConfig const& config) const {
    std::vector<CppHeader> headers;
    // Room for a usual condition's headers, so that the list is not moved
    // as it grows.
    headers.reserve(8);
    appendDependencyRules(headers, config);
    return headers;
}

void Predicate::appendDependencyRules(std::vector<CppHeader>& headers,
                                      GenerationConfig const& config) const {
    headers.push_back(ownHeader());
    addDependencyRules(headers, config);
}

// Made once per class name: every header list of a condition asks for it. A
// class gives its name as a text of its own, so the header is found by where
// that text is, and made again should the text have changed.
CppHeader Predicate::ownHeader() const {
    struct Made {
        std::string const* where;
        std::string name;
        CppHeader header;
    };
    static std::vector<Made> made;
    auto const& name = className();
    for (auto& entry : made) {
        if (entry.where == &name) {
            if (entry.name != name) {
                entry.name = name;
                entry.header = coreModule() / (predicateDirectory / (name + ".hpp"));
            }
            return entry.header;
        }
    }
    auto header = coreModule() / (predicateDirectory / (name + ".hpp"));
    // Classes whose every object names itself are not kept, so the store
    // stays small.
    if (made.size() < 64) {
        made.push_back({&name, name, header});
    }
    return header;
}

void Predicate::addDependencyRules(std::vector<CppHeader>&, GenerationConfig const&) const {}

void Predicate::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    out += generateCpp(group, prefix);
}

void Predicate::appendSml(std::string& out) const {
    out += generateSml();
}

// Room for a usual condition's text from the start, so that it is not made
// again as it grows.
constexpr std::size_t usualTextSize = 128;

std::string Predicate::appendedCpp(Group const* group, std::string const& prefix) const {
    std::string text;
    text.reserve(usualTextSize);
    appendCpp(text, group, prefix);
    return text;
}

std::string Predicate::appendedSml() const {
    std::string text;
    text.reserve(usualTextSize);
    appendSml(text);
    return text;
}

std::ostream& operator<<(std::ostream& out, Predicate const& predicate) {
    return predicate.display(out);
}

namespace {

// Appends what a stream is given to a text.
class AppendingBuffer : public std::streambuf {
public:
    std::string* text = nullptr;

protected:
    int overflow(int character) override {
        if (character != traits_type::eof()) {
            *text += static_cast<char>(character);
        }
        return character;
    }
    std::streamsize xsputn(char const* data, std::streamsize count) override {
        text->append(data, static_cast<std::size_t>(count));
        return count;
    }
};

} // namespace

void appendDisplayText(std::string& out, Predicate const& predicate) {
    static AppendingBuffer buffer;
    static std::ostream stream(&buffer);
    // What a conversion stream is made with: formatting, words, callbacks
    // and tie; its buffer is none, so that it writes nothing.
    static std::ostream const fresh(nullptr);
    static bool inUse = false;
    // A display that makes a label of its own gets a stream of its own.
    if (inUse) {
        out += boost::lexical_cast<std::string>(predicate);
        return;
    }
    struct Use {
        Use() { inUse = true; }
        ~Use() { inUse = false; }
    } const use;
    // The kept stream as boost::lexical_cast makes its stream, whatever the
    // last display left: the buffer back, the state cleared, the format,
    // the iword and pword values and the tie of a fresh stream, the global
    // locale of the moment, and only a bad stream throwing.
    stream.rdbuf(&buffer);
    stream.copyfmt(fresh);
    if (!(stream.getloc() == std::locale())) {
        stream.imbue(std::locale());
    }
    stream.exceptions(std::ios_base::badbit);
    auto const size = out.size();
    buffer.text = &out;
    bool failed = false;
    try {
        failed = predicate.display(stream).fail();
    } catch (std::ios_base::failure const&) {
        failed = true;
    } catch (...) {
        out.resize(size);
        throw;
    }
    if (failed) {
        out.resize(size);
        throw boost::bad_lexical_cast(typeid(Predicate), typeid(std::string));
    }
}

} // namespace veltran::options_codegen
