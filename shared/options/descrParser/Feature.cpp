/*
 * Keeps the label and group shared by concrete features; plugging again replaces the group
 * pointer.
 */
#include "descrParser/Feature.hpp"

namespace veltran::options_codegen {

Feature::Feature(std::string const& label) : label(label) {}

void Feature::setFeatures(Group const* group) {
    this->group = group;
}

} // namespace veltran::options_codegen
