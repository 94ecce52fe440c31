// The `selfContainedSupported` element: its reading and writing back. Its
// stub belongs to the feature's own source file.

#include "descrParser/io/SelfContainedSupported.hpp"

#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

SelfContainedSupported::SelfContainedSupported(Attributes const&) : OptionFeature(getStub_impl()) {}

SelfContainedSupported::Attributes
SelfContainedSupported::createAttributes(boost::property_tree::ptree&) {
    return {};
}

void SelfContainedSupported::dumpAttributes(boost::property_tree::ptree&) const {}

boost::property_tree::ptree SelfContainedSupported::dump() const {
    return treeBinder::dumpElement(*this);
}

std::string const& SelfContainedSupported_criterionOption::name() {
    static std::string const tag = "criterionOption";
    return tag;
}

std::string const& SelfContainedSupported_combination::name() {
    static std::string const tag = "combination";
    return tag;
}

} // namespace veltran::options_codegen::io
