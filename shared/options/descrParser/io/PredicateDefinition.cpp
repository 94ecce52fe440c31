/*
 * Reads and writes an element that joins a required id to the condition part inherited from
 * WithPredicate. createAttributes collects the inherited attributes and then the id from the same
 * node, the constructor hands the first part to the base, and dumpAttributes writes in that same
 * order. dump passes the whole object to the shared dumpElement.
 */
#include "descrParser/io/PredicateDefinition.hpp"

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/ElementWriting.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::getRequiredAttribute;
using treeBinder::detail::putAttribute;

namespace {
constexpr treeBinder::detail::AttributeSite predicateDefinitionSite{
    "shared/options/descrParser/export/include/descrParser/io/PredicateDefinition.hpp", 23,
    "PredicateDefinition"};
} // namespace

PredicateDefinition::Attributes::Attributes(WithPredicate_base::Attributes const& condition,
                                            std::string const& id)
    : condition(condition), id(id) {}

PredicateDefinition::PredicateDefinition(Attributes const& attributes)
    : WithPredicate(attributes.condition), id(attributes.id) {}

PredicateDefinition::Attributes
PredicateDefinition::createAttributes(boost::property_tree::ptree& node) {
    auto const condition = WithPredicate_base::createAttributes(node);
    auto const id = getRequiredAttribute(predicateDefinitionSite, "id", node);
    return Attributes(condition, id);
}

void PredicateDefinition::dumpAttributes(boost::property_tree::ptree& node) const {
    // The qualifier is needed: an unqualified call would resolve to this function and recurse
    // without end.
    WithPredicate_base::dumpAttributes(node);
    putAttribute("id", node, id);
}

boost::property_tree::ptree PredicateDefinition::dump() const {
    return treeBinder::dumpElement(*this);
}

std::string const& PredicateDefinition_messageOverload::name() {
    static std::string const tag = "messageOverload";
    return tag;
}

} // namespace veltran::options_codegen::io
