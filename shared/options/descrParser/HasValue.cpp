/*
 * Writes the test for a single option value as C++ or Standard ML. The generate functions return
 * new text through the inherited helpers, while the append functions hold the actual format.
 */
#include "descrParser/HasValue.hpp"

#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

HasValue::HasValue(std::string const& optionName, std::string const& value)
    : HasValue_root(optionName, value) {}

std::string HasValue::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string HasValue::generateSml() const {
    return appendedSml();
}

void HasValue::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    // Fetched before the first append, so an unresolved option throws with `out` unchanged.
    auto const path = resolvedOption().fullAttrPath(group, true);
    out += "predicate::hasValue (";
    out += prefix;
    out += path;
    out += ", \"";
    out += value;
    out += "\")";
}

void HasValue::appendSml(std::string& out) const {
    // The single value is passed as a range of one element.
    appendSmlMatch(out, &value, &value + 1);
}

std::string const& HasValue::className() const {
    static std::string const name("HasValue");
    return name;
}

} // namespace veltran::options_codegen
