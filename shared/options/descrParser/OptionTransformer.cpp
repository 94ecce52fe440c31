#include "descrParser/OptionTransformer.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/ResolvedOption.hpp"

#include <ostream>

namespace veltran::options_codegen {

OptionTransformer::OptionTransformer(std::string const& optionName) : optionName(optionName) {}

void OptionTransformer::setFeatures(Group const* group) {
    requireGroup(group, typeid(OptionTransformer));
    searchedFrom = group->name;
    option = group->getFeature<Option>(optionName, false);
}

std::ostream& OptionTransformer::display(std::ostream& out) const {
    return out << "transform:-" << optionName;
}

void OptionTransformer::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    out.push_back(option);
}

Option const& OptionTransformer::resolvedOption() const {
    return requireResolvedOption(option, optionName, searchedFrom);
}

} // namespace veltran::options_codegen
