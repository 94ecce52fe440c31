#include "descrParser/Remove.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Option.hpp"

#include <ostream>

namespace veltran::options_codegen {

Remove::Remove(std::string const& optionName) : OptionTransformer(optionName) {}

void Remove::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    OptionTransformer::setFeatures(group);
}

std::ostream& Remove::display(std::ostream& out) const {
    out << "remove:";
    return OptionTransformer::display(out);
}

std::vector<std::string> Remove::dependencyRules() const {
    return {"\"veltran/shared/options/constraint/Remove.hpp\""};
}

// With prefix "p." and attribute path "x" the result is "remove (p.x)"; resolvedOption runs before
// any text is returned.
std::string Remove::generateCpp(Group const* group, std::string const& prefix) const {
    return "remove (" + prefix + resolvedOption().fullAttrPath(group, true) + ")";
}

void Remove::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionTransformer::graphDependencies(out);
}

} // namespace veltran::options_codegen
