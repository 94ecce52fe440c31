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
    OptionObserver::setFeatures(group, typeid(*this));
}

std::ostream& IsSet::display(std::ostream& out) const {
    out << "IsSet:";
    OptionObserver::display(out);
    // A bool prints as 1 or 0 here unless the stream has boolalpha set, so the text ends in (1)
    // for a test that the option is set.
    return out << "(" << value << ")";
}

std::string IsSet::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string IsSet::generateSml() const {
    return appendedSml();
}

void IsSet::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    // Fetched before anything is appended, so a failure to resolve leaves `out` as it was. With
    // prefix x. and path a, the text is predicate::isSet (x.a, true).
    auto const path = resolvedOption().fullAttrPath(group, true);
    out += "predicate::isSet (";
    out += prefix;
    out += path;
    out += value ? ", true)" : ", false)";
}

void IsSet::appendSml(std::string& out) const {
    auto const& observed = resolvedOption();
    // A flag always has a value, so only its value tells whether it is set.
    bool const flag = resolvedValueType().name == "bool";
    if (!value) {
        out += "not ";
    }
    if (flag) {
        out += GenerationConfig::descriptionAccessorName(observed);
        out += "()";
    } else {
        // Other types are asked through isSome, which is true when the getter's SML option holds a
        // value.
        out += "isSome(";
        out += GenerationConfig::optionGetterName(observed.name);
        out += "())";
    }
}

void IsSet::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
}

std::string const& IsSet::className() const {
    static std::string const name("IsSet");
    return name;
}

} // namespace veltran::options_codegen
