#include "descrParser/Feature.hpp"

#include "descrParser/Errors.hpp"

namespace veltran::options_codegen {

Feature::Feature(std::string const& label) : label(label) {}

void Feature::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    this->group = group;
}

} // namespace veltran::options_codegen
