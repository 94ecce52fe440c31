/*
 * Models an element without attributes: createAttributes returns an empty struct without looking
 * at the node and dumpAttributes writes nothing, so what dump has to offer lies in the child
 * elements tagged group.
 */
#include "descrParser/io/OptionsDescription.hpp"

#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

OptionsDescription::OptionsDescription(Attributes const& /*attributes*/) {}

OptionsDescription::Attributes
OptionsDescription::createAttributes(boost::property_tree::ptree& /*node*/) {
    return Attributes{};
}

void OptionsDescription::dumpAttributes(boost::property_tree::ptree& /*node*/) const {}

boost::property_tree::ptree OptionsDescription::dump() const {
    return treeBinder::dumpElement(*this);
}

std::string const& OptionsDescription_group::name() {
    static std::string const tag = "group";
    return tag;
}

} // namespace veltran::options_codegen::io
