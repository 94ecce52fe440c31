#include "descrParser/Predicate.hpp"

#include <boost/filesystem/path.hpp>
#include <ostream>
#include <string>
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

} // namespace veltran::options_codegen
