#include "descrParser/Predicate.hpp"

#include <boost/filesystem/path.hpp>
#include <boost/lexical_cast.hpp>
#include <ostream>
#include <streambuf>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace veltran::options_codegen {

namespace {

boost::filesystem::path const predicateDirectory("predicate");

} // namespace

std::vector<std::string> Predicate::dependencies() const {
    return {};
}

std::vector<CppHeader> Predicate::dependencyRules(GenerationConfig const& config) const {
    std::vector<CppHeader> headers;
    appendDependencyRules(headers, config);
    return headers;
}

void Predicate::appendDependencyRules(std::vector<CppHeader>& headers,
                                      GenerationConfig const& config) const {
    headers.push_back(ownHeader());
    addDependencyRules(headers, config);
}

// Made once per class name: every header list of a condition asks for it.
CppHeader Predicate::ownHeader() const {
    static std::unordered_map<std::string, CppHeader> headers;
    auto const& name = className();
    auto found = headers.find(name);
    if (found == headers.end()) {
        found = headers.emplace(name, coreModule() / (predicateDirectory / (name + ".hpp"))).first;
    }
    return found->second;
}

void Predicate::addDependencyRules(std::vector<CppHeader>&, GenerationConfig const&) const {}

void Predicate::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    out += generateCpp(group, prefix);
}

void Predicate::appendSml(std::string& out) const {
    out += generateSml();
}

std::string Predicate::appendedCpp(Group const* group, std::string const& prefix) const {
    std::string text;
    appendCpp(text, group, prefix);
    return text;
}

std::string Predicate::appendedSml() const {
    std::string text;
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
    // The state of a fresh conversion stream, whatever the last display left.
    static std::ios const fresh(nullptr);
    stream.copyfmt(fresh);
    stream.clear();
    auto const size = out.size();
    buffer.text = &out;
    predicate.display(stream);
    if (stream.fail()) {
        out.resize(size);
        throw boost::bad_lexical_cast(typeid(Predicate), typeid(std::string));
    }
}

} // namespace veltran::options_codegen
