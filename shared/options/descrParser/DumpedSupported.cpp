/*
 * Turns a parsed `dumpedSupported` element and its combinations into a supported-values table.
 * Criteria and rows are built first, and the finished table is checked before it is returned. Its
 * rows give no text for Standard ML.
 */
#include "descrParser/DumpedSupported.hpp"

#include "descrParser/CriterionOption.hpp"
#include "descrParser/io/DumpedSupported.hpp"

namespace veltran::options_codegen {

std::string DumpedSupported::formatValuesForSml(Combination const&) const {
    return "";
}

namespace factory {

template <>
std::shared_ptr<DumpedSupported> build<io::DumpedSupported>(io::DumpedSupported const& node) {
    auto const criteria = buildAll(node.criterionOptions);
    auto const table =
        std::make_shared<DumpedSupported>(criteria, node.name, buildAll(node.combinations));
    // Comparing rows with criteria needs both in place, so this runs last; when it throws, the
    // table is dropped with its shared pointer.
    refuseRowsWiderThanCriteria(*table, "dumpedSupported");
    return table;
}

template <>
std::shared_ptr<Supported::Combination>
build<io::DumpedSupportedCombination>(io::DumpedSupportedCombination const& node) {
    return std::make_shared<Supported::Combination>(
        Supported::Combination{splitCriteriaValues(node.criterionValues)});
}

} // namespace factory
} // namespace veltran::options_codegen
