#include "descrParser/IsSet.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Type.hpp"

#include <ostream>

namespace veltran::options_codegen {

IsSet::IsSet(std::string const& optionName, bool value)
    : OptionObserver(optionName), value(value) {}

bool IsSet::isInternal() const {
    return OptionObserver::isInternal();
}

void IsSet::setFeatures(Group const* group) {
    OptionObserver::setFeatures(group);
}

std::ostream& IsSet::display(std::ostream& out) const {
    out << "IsSet:";
    OptionObserver::display(out);
    return out << "(" << value << ")";
}

std::string IsSet::generateCpp(Group const* group, std::string const& prefix) const {
    return "predicate::isSet (" + prefix + resolvedOption().fullAttrPath(group, true) + ", " +
           (value ? "true" : "false") + ")";
}

std::string IsSet::generateSml() const {
    auto const& observed = resolvedOption();
    // A flag always has a value, so only its value tells whether it is set.
    auto const text =
        resolvedValueType().name == "bool"
            ? GenerationConfig::descriptionAccessorName(observed) + "()"
            : "isSome(" + GenerationConfig::optionGetterName(observed.varName()) + "())";
    return value ? text : "not " + text;
}

void IsSet::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
}

std::string const& IsSet::className() const {
    static std::string const name("IsSet");
    return name;
}

} // namespace veltran::options_codegen
