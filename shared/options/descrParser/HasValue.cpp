#include "descrParser/HasValue.hpp"

#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

HasValue::HasValue(std::string const& optionName, std::string const& value)
    : HasValue_root(optionName, value) {}

std::string HasValue::generateCpp(Group const* group, std::string const& prefix) const {
    return "predicate::hasValue (" + prefix + resolvedOption().fullAttrPath(group, true) + ", \"" +
           value + "\")";
}

std::string HasValue::generateSml() const {
    return smlMatch({value});
}

std::string const& HasValue::className() const {
    static std::string const name("HasValue");
    return name;
}

} // namespace veltran::options_codegen
