// The member elements of the supported-values tables: criteria, rows and
// value lists. They have no stub; their owners' member loops read and write
// them.

#include "descrParser/io/AttributeReading.hpp"
#include "descrParser/io/AttributeWriting.hpp"
#include "descrParser/io/CriteriaValues.hpp"
#include "descrParser/io/CriterionOption.hpp"
#include "descrParser/io/DumpedSupportedCombination.hpp"
#include "descrParser/io/ElementWriting.hpp"
#include "descrParser/io/SelfContainedSupportedCombination.hpp"

namespace veltran::options_codegen::io {

using treeBinder::detail::AttributeSite;
using treeBinder::detail::getOptionalAttribute;
using treeBinder::detail::putAttribute;
using treeBinder::detail::putOptionalAttribute;

namespace {
// Goes with the read of `option`, the only required attribute among the elements below; the
// optional reads take no site.
constexpr AttributeSite criterionOptionSite{"export/include/descrParser/io/CriterionOption.hpp", 22,
                                            "CriterionOption"};
} // namespace

// CriterionOption

CriterionOption::Attributes::Attributes(boost::optional<std::string> const& kind,
                                        std::string const& option)
    : kind(kind), option(option) {}

CriterionOption::CriterionOption(Attributes const& attributes)
    : kind(attributes.kind), option(attributes.option) {}

// Reads both attributes through one reader. `kind` may be missing and is carried on as an
// optional, while `option` is asked for as required, with the site that names this element.
CriterionOption::Attributes CriterionOption::createAttributes(boost::property_tree::ptree& node) {
    treeBinder::detail::AttributeReader reader(node);
    auto const kind = reader.optional("kind");
    auto const option = reader.required(criterionOptionSite, "option");
    return Attributes(kind, option);
}

// Uses the same two names as createAttributes: a name changed in one and not in the other would
// stop a written element from reading back.
void CriterionOption::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("kind", node, kind);
    putAttribute("option", node, option);
}

boost::property_tree::ptree CriterionOption::dump() const {
    return treeBinder::dumpElement(*this);
}

// CriteriaValues

CriteriaValues::Attributes::Attributes(boost::optional<std::string> const& values)
    : values(values) {}

CriteriaValues::CriteriaValues(Attributes const& attributes) : values(attributes.values) {}

CriteriaValues::Attributes CriteriaValues::createAttributes(boost::property_tree::ptree& node) {
    // The list stays one string: nothing here splits it or checks its entries.
    return Attributes(getOptionalAttribute("values", node));
}

void CriteriaValues::dumpAttributes(boost::property_tree::ptree& node) const {
    putOptionalAttribute("values", node, values);
}

boost::property_tree::ptree CriteriaValues::dump() const {
    return treeBinder::dumpElement(*this);
}

// DumpedSupportedCombination

DumpedSupportedCombination::DumpedSupportedCombination(Attributes const&) {}

DumpedSupportedCombination::Attributes
DumpedSupportedCombination::createAttributes(boost::property_tree::ptree&) {
    // The node is left as it came, so an attribute standing on such a row is not taken out here.
    return {};
}

// Writes nothing, yet SelfContainedSupportedCombination calls it before writing its own attribute,
// so an attribute added here would appear on that element as well.
void DumpedSupportedCombination::dumpAttributes(boost::property_tree::ptree&) const {}

boost::property_tree::ptree DumpedSupportedCombination::dump() const {
    return treeBinder::dumpElement(*this);
}

std::string const& DumpedSupportedCombination_criterionValues::name() {
    // Built on the first call, so the name is ready even when asked for during the static
    // initialisation of another source file, and the returned reference stays valid afterwards.
    static std::string const tag = "criterionValues";
    return tag;
}

// SelfContainedSupportedCombination

SelfContainedSupportedCombination::Attributes::Attributes(
    DumpedSupportedCombination::Attributes const& row,
    boost::optional<std::string> const& restricted)
    : row(row), restricted(restricted) {}

// The row's attributes travel as a member of Attributes, not as its base, so they are handed to
// the base constructor by name.
SelfContainedSupportedCombination::SelfContainedSupportedCombination(Attributes const& attributes)
    : DumpedSupportedCombination(attributes.row), restricted(attributes.restricted) {}

SelfContainedSupportedCombination::Attributes
SelfContainedSupportedCombination::createAttributes(boost::property_tree::ptree& node) {
    // The base reads its share from the same node first; dumpAttributes keeps the same order, base
    // and then `restricted`.
    auto const row = DumpedSupportedCombination::createAttributes(node);
    auto const restricted = getOptionalAttribute("restricted", node);
    return Attributes(row, restricted);
}

void SelfContainedSupportedCombination::dumpAttributes(boost::property_tree::ptree& node) const {
    DumpedSupportedCombination::dumpAttributes(node);
    putOptionalAttribute("restricted", node, restricted);
}

// Needed although the base has a dump of its own: there `*this` is a DumpedSupportedCombination,
// and `restricted` would be out of the writer's sight.
boost::property_tree::ptree SelfContainedSupportedCombination::dump() const {
    return treeBinder::dumpElement(*this);
}

} // namespace veltran::options_codegen::io
