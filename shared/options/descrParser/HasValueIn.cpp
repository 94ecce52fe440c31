#include "descrParser/HasValueIn.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Option.hpp"

namespace veltran::options_codegen {

HasValueIn::HasValueIn(std::string const& optionName, std::string const& domain)
    : HasValue_root(optionName, domain), values(splitAtCommas(domain)) {}

std::string HasValueIn::generateCpp(Group const* group, std::string const& prefix) const {
    return "predicate::hasValueIn (" + prefix + resolvedOption().fullAttrPath(group, true) + ", {" +
           joinQuoted(values) + "})";
}

std::string HasValueIn::generateSml() const {
    return smlMatch(values);
}

std::string const& HasValueIn::className() const {
    static std::string const name("HasValueIn");
    return name;
}

} // namespace veltran::options_codegen
