/*
 * Specialises Modifier for `set`, adding a display prefix, a function name and one more header to
 * what the base supplies.
 */
#include "descrParser/Set.hpp"

#include <ostream>

namespace veltran::options_codegen {

std::ostream& Set::display(std::ostream& out) const {
    out << "set:";
    return Modifier::display(out);
}

std::vector<std::string> Set::dependencyRules() const {
    // The base's rules stay first and this header follows.
    auto rules = Modifier::dependencyRules();
    rules.push_back("\"veltran/shared/options/constraint/Set.hpp\"");
    return rules;
}

std::string const& Set::functionName() const {
    static std::string const name("set");
    return name;
}

} // namespace veltran::options_codegen
