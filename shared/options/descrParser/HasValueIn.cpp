/*
 * Writes the test that an option's value is among several values. The domain text is split once,
 * at construction, and both languages are generated from the resulting list, while the base keeps
 * the unsplit text for display.
 */
#include "descrParser/HasValueIn.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

HasValueIn::HasValueIn(std::string const& optionName, std::string const& domain)
    : HasValue_root(optionName, domain), values(splitAtCommas(domain)) {}

std::string HasValueIn::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string HasValueIn::generateSml() const {
    return appendedSml();
}

void HasValueIn::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    // Resolving the option can throw, so it happens before `out` is touched.
    auto const path = resolvedOption().fullAttrPath(group, true);
    out += "predicate::hasValueIn (";
    out += prefix;
    out += path;
    out += ", {";
    appendQuoted(out, values);
    out += "})";
}

void HasValueIn::appendSml(std::string& out) const {
    // List order is kept, so the alternatives of the match appear as the description wrote them.
    appendSmlMatch(out, values.data(), values.data() + values.size());
}

std::string const& HasValueIn::className() const {
    static std::string const name("HasValueIn");
    return name;
}

} // namespace veltran::options_codegen
