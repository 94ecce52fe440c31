/*
 * Carries the optional `when` text of an element from its node into an object and back. The text
 * is neither parsed nor required here: an element without it is accepted at this level.
 */
#include "descrParser/io/WithPredicate.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::putOptionalAttribute;

WithPredicate_base::Attributes::Attributes(boost::optional<std::string> const& when) : when(when) {}

WithPredicate_base::WithPredicate_base(Attributes const& attributes) : when(attributes.when) {}

WithPredicate_base::Attributes
WithPredicate_base::createAttributes(boost::property_tree::ptree& node) {
    return Attributes(getOptionalAttribute("when", node));
}

void WithPredicate_base::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("when", node, when);
}

boost::property_tree::ptree WithPredicate_base::dump() const {
    // The new tree receives the attribute alone; predicate children are not written by this
    // function.
    boost::property_tree::ptree tree;
    dumpAttributes(tree);
    return tree;
}

} // namespace veltran::options_codegen::io
