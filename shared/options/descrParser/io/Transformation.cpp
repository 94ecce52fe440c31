/*
 * Carries the optional `codegenPhase` text between a property tree node and an object.
 * createAttributes reads it, the constructor copies it and dumpAttributes puts it back under the
 * same name; the text is not checked against any list of phases.
 */
#include "descrParser/io/Transformation.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::putOptionalAttribute;

Transformation::Attributes::Attributes(boost::optional<std::string> const& codegenPhase)
    : codegenPhase(codegenPhase) {}

Transformation::Transformation(Attributes const& attributes)
    : codegenPhase(attributes.codegenPhase) {}

Transformation::Attributes Transformation::createAttributes(boost::property_tree::ptree& node) {
    return Attributes(getOptionalAttribute("codegenPhase", node));
}

void Transformation::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("codegenPhase", node, codegenPhase);
}

boost::property_tree::ptree Transformation::dump() const {
    // Starts from an empty tree, so the result holds what dumpAttributes puts there and no
    // children.
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

} // namespace veltran::options_codegen::io
