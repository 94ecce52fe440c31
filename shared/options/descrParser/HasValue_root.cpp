#include "descrParser/HasValue_root.hpp"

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

} // namespace veltran::options_codegen
