#include "descrParser/Predicate.hpp"

#include <boost/filesystem/path.hpp>
#include <ostream>
#include <string>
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

} // namespace veltran::options_codegen
