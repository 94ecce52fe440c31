#include "descrParser/HasValue_root.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Literal.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Type.hpp"

#include <boost/algorithm/string/join.hpp>
#include <ostream>

namespace veltran::options_codegen {

HasValue_root::HasValue_root(std::string const& optionName, std::string const& value)
    : OptionObserver(optionName), value(value) {}

bool HasValue_root::isInternal() const {
    return OptionObserver::isInternal();
}

void HasValue_root::setFeatures(Group const* group) {
    OptionObserver::setFeatures(group);
}

std::ostream& HasValue_root::display(std::ostream& out) const {
    out << className() << ":";
    OptionObserver::display(out);
    return out << " " << value;
}

void HasValue_root::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
}

std::string HasValue_root::smlMatch(std::vector<std::string> const& accepted) const {
    auto const getter = GenerationConfig::optionGetterName(resolvedOption().varName());
    auto const& typeName = resolvedValueType().name;
    std::vector<std::string> alternatives;
    for (auto const& item : accepted) {
        alternatives.push_back(typeName + "." + makeCodeLiteral(item));
    }
    return "case " + getter + "() of (SOME(" + boost::algorithm::join(alternatives, " | ") +
           ")) => true | _ => false";
}

} // namespace veltran::options_codegen
