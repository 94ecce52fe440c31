#include "descrParser/OptionObserver.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/ResolvedOption.hpp"
#include "descrParser/TypeRef.hpp"

#include <ostream>

namespace veltran::options_codegen {

OptionObserver::OptionObserver(std::string const& optionName) : optionName(optionName) {}

void OptionObserver::setFeatures(Group const* group) {
    setFeatures(group, typeid(OptionObserver));
}

void OptionObserver::setFeatures(Group const* group, std::type_info const& owner) {
    requireGroup(group, owner);
    searchedFrom = group->name;
    option = group->getFeature<Option>(optionName, true);
}

std::ostream& OptionObserver::display(std::ostream& out) const {
    return out << "observe:-" << optionName;
}

void OptionObserver::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    out.push_back(option);
}

bool OptionObserver::isInternal() const {
    return option && option->internal;
}

Option const& OptionObserver::resolvedOption() const {
    return requireResolvedOption(option, optionName, searchedFrom);
}

Type const& OptionObserver::resolvedValueType() const {
    // Checks in order the option, its type reference and the type behind it, each failure with its
    // own message.
    auto const& observed = resolvedOption();
    if (!observed.type) {
        throw UnresolvedReferenceError("Option '" + observed.name + "'" + inGroup(observed.group) +
                                       " has no value type: it was not linked.");
    }
    Type const* const type = observed.type->type();
    if (!type) {
        throw UnresolvedReferenceError("Value type '" + observed.type->text + "' of option '" +
                                       observed.name + "'" + inGroup(observed.group) +
                                       " is not resolved.");
    }
    return *type;
}

} // namespace veltran::options_codegen
