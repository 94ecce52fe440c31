#include "descrParser/Predicate.hpp"

#include <boost/filesystem/path.hpp>
#include <ostream>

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

CppHeader Predicate::ownHeader() const {
    return coreModule() / (predicateDirectory / (className() + ".hpp"));
}

void Predicate::addDependencyRules(std::vector<CppHeader>&, GenerationConfig const&) const {}

std::ostream& operator<<(std::ostream& out, Predicate const& predicate) {
    return predicate.display(out);
}

} // namespace veltran::options_codegen
