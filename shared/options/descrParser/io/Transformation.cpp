#include "descrParser/io/Transformation.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"

namespace veltran::options_codegen::io {

Transformation::Attributes::Attributes(boost::optional<std::string> const& codegenPhase)
    : codegenPhase(codegenPhase) {}

Transformation::Transformation(Attributes const& attributes)
    : codegenPhase(attributes.codegenPhase) {}

Transformation::Attributes Transformation::createAttributes(boost::property_tree::ptree& node) {
    return Attributes(treeBinder::detail::getOptionalAttribute("codegenPhase", node));
}

void Transformation::dumpAttributes(boost::property_tree::ptree& node) const {
    treeBinder::detail::putOptionalAttribute("codegenPhase", node, codegenPhase);
}

boost::property_tree::ptree Transformation::dump() const {
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

} // namespace veltran::options_codegen::io
