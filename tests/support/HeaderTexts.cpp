/*
 * Gives include texts as strings, for actual headers and for expected ones.
 */
#include "support/HeaderTexts.hpp"

namespace testSupport {

std::vector<std::string>
expandAll(std::vector<veltran::options_codegen::CppHeader> const& headers) {
    std::vector<std::string> texts;
    for (auto const& header : headers) {
        texts.push_back(header.expand());
    }
    return texts;
}

std::string predicateHeader(std::string const& className) {
    // The quotes belong to the text: "And" gives "veltran/shared/options/core/predicate/And.hpp"
    // with a quote at either end.
    return "\"veltran/shared/options/core/predicate/" + className + ".hpp\"";
}

std::string constraintHeader(std::string const& className) {
    return "\"veltran/shared/options/constraint/" + className + ".hpp\"";
}

} // namespace testSupport
