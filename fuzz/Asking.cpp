/*
 * Asks the questions that features of different kinds share, streaming the answers into out, and
 * ends the process when two answers contradict each other. Questions that may be refused are
 * wrapped in ask one at a time, so a refusal costs only its own answer.
 */
#include "Asking.hpp"

#include "descrParser/Feature.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/OptionTransformer.hpp"
#include "descrParser/Type.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace fuzz {

void askHeaders(std::ostream& out, std::vector<codegen::CppHeader> headers) {
    for (auto const& header : headers) {
        out << header.value().index() << header.expand() << '\n';
    }
    std::sort(headers.begin(), headers.end());
    // Equality comes from operator< alone, so the duplicates are exactly the ties of the sort.
    // std::unique drops only neighbours, hence the sort before it.
    auto const equivalent = [](codegen::CppHeader const& left, codegen::CppHeader const& right) {
        return !(left < right) && !(right < left);
    };
    headers.erase(std::unique(headers.begin(), headers.end(), equivalent), headers.end());
    out << headers.size();
}

void askNode(std::ostream& out, codegen::Feature const& feature) {
    out << feature.label << feature.graphLabel();
    // No feature styles its node.
    if (!feature.graphStyle().empty()) {
        fail("a feature has a graph style");
    }
    askDependencies(out, [&](auto& dependencies) { feature.graphDependencies(dependencies); });
}

void askObserver(std::ostream& out, codegen::OptionObserver const& observer) {
    observer.display(out) << observer.optionName << observer.isInternal();
    ask([&] { out << observer.resolvedOption().name; });
    ask([&] { out << observer.resolvedValueType().name; });
}

void askTransformer(std::ostream& out, codegen::OptionTransformer const& transformer) {
    transformer.display(out) << transformer.optionName;
    ask([&] { out << transformer.resolvedOption().name; });
}

// Aborts instead of throwing, so no catch clause can turn a contradiction into a refusal.
void fail(char const* what) {
    std::fprintf(stderr, "road: %s\n", what);
    std::abort();
}

} // namespace fuzz
