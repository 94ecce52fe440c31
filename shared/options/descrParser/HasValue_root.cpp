#include "descrParser/HasValue_root.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Literal.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/Type.hpp"

#include <ostream>

namespace veltran::options_codegen {

HasValue_root::HasValue_root(std::string const& optionName, std::string const& value)
    : OptionObserver(optionName), value(value) {}

bool HasValue_root::isInternal() const {
    return OptionObserver::isInternal();
}

void HasValue_root::setFeatures(Group const* group) {
    OptionObserver::setFeatures(group, typeid(*this));
}

std::ostream& HasValue_root::display(std::ostream& out) const {
    out << className() << ":";
    OptionObserver::display(out);
    return out << " " << value;
}

void HasValue_root::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    OptionObserver::graphDependencies(out);
}

void HasValue_root::appendSmlMatch(std::string& out, std::string const* begin,
                                   std::string const* end) const {
    // The option and its value type are both looked up before anything is appended.
    auto const& observed = resolvedOption();
    auto const& typeName = resolvedValueType().name;
    out += "case ";
    out += GenerationConfig::optionGetterName(observed.name);
    out += "() of (SOME(";
    // For a type `T` and values whose literals are `A` and `B`, this gives `SOME(T.A | T.B)`; an
    // option without a value falls to the `_` branch and yields false.
    for (auto item = begin; item != end; ++item) {
        if (item != begin) {
            out += " | ";
        }
        out += typeName;
        out += '.';
        out += makeCodeLiteral(*item);
    }
    out += ")) => true | _ => false";
}

} // namespace veltran::options_codegen
