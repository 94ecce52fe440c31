/*
 * Turns the shared modifier into an insertion by prefixing its display text, appending one include
 * and naming the function with which Modifier::generateCpp starts the call.
 */
#include "descrParser/Insert.hpp"

#include <ostream>

namespace veltran::options_codegen {

std::ostream& Insert::display(std::ostream& out) const {
    out << "insert:";
    return Modifier::display(out);
}

std::vector<std::string> Insert::dependencyRules() const {
    auto rules = Modifier::dependencyRules();
    rules.push_back("\"veltran/shared/options/constraint/Insert.hpp\"");
    return rules;
}

std::string const& Insert::functionName() const {
    static std::string const name("constraint::insert");
    return name;
}

} // namespace veltran::options_codegen
