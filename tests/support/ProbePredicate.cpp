/*
 * Implements a predicate for tests that appends the groups it is given to a list and answers from
 * public members set beforehand, or with a fixed text.
 */
#include "support/ProbePredicate.hpp"

#include <ostream>
#include <utility>

namespace testSupport {

using namespace veltran::options_codegen;

ProbePredicate::ProbePredicate(std::string displayText, std::string name)
    : displayText(std::move(displayText)), name(std::move(name)) {}

// Each call appends, so repeated and null groups stay visible in call order.
void ProbePredicate::setFeatures(Group const* group) {
    pluggedInto.push_back(group);
}

std::ostream& ProbePredicate::display(std::ostream& out) const {
    if (failDisplay) {
        // Nothing is written first, so the caller learns of the failure from the stream state
        // alone.
        out.setstate(std::ios::failbit);
        return out;
    }
    return out << displayText;
}

std::string ProbePredicate::generateCpp(Group const*, std::string const&) const {
    return "probe";
}

std::string ProbePredicate::generateSml() const {
    return "probe";
}

void ProbePredicate::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    out.push_back(dependency);
}

void ProbePredicate::addDependencyRules(std::vector<CppHeader>& headers,
                                        GenerationConfig const&) const {
    headers.insert(headers.end(), extraHeaders.begin(), extraHeaders.end());
}

} // namespace testSupport
