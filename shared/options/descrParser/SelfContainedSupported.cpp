/*
 * Builds supported-values tables and the restrictions that come with them from
 * `selfContainedSupported` elements. The stub's build walks an option's elements twice: the first
 * pass appends one transformation per element, the second appends one constraint for each row that
 * restricts something. Rendering and feature resolution are left to the base class Supported.
 */
#include "descrParser/SelfContainedSupported.hpp"

#include "descrParser/Constraint.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/SelfContainedRestricted.hpp"
#include "descrParser/io/SelfContainedSupported.hpp"

#include <boost/serialization/singleton.hpp>

namespace veltran::options_codegen {

std::vector<CppHeader>
SelfContainedSupported::dependencyRules(GenerationConfig const& config) const {
    return Supported::dependencyRules(config);
}

// The base declares this pure virtual, so a definition is needed to create tables at all. The text
// is empty because tables have no Standard ML form.
std::string SelfContainedSupported::formatValuesForSml(Combination const&) const {
    return "";
}

std::shared_ptr<SelfContainedSupported>
makeSelfContainedSupported(std::string const& optionName, io::SelfContainedSupported const& node) {
    // Built before the rows are looked at, so a bad criterion is reported ahead of an empty row.
    auto const criteria = factory::buildAll(node.criterionOptions);
    std::vector<std::shared_ptr<Supported::Combination>> combinations;
    for (auto const& combination : node.combinations) {
        if (!combination) {
            throw IncompleteElementError("Cannot build an empty 'combination' child");
        }
        combinations.push_back(makeCombination(*combination));
    }
    auto const table = std::make_shared<SelfContainedSupported>(criteria, optionName, combinations);
    // The check reads the finished table, yet still comes before the return, so a caller never
    // receives a table with a row that is too wide.
    refuseRowsWiderThanCriteria(*table, "selfContainedSupported");
    return table;
}

std::shared_ptr<Supported::Combination>
makeCombination(io::SelfContainedSupportedCombination const& node) {
    return std::make_shared<Supported::Combination>(
        Supported::Combination{splitCriteriaValues(node.criterionValues)});
}

namespace registration {

// All tables first, then the restrictions: a bad criterion kind surfaces
// before any constraint is made. Each table's restrictions share criteria of
// their own, built apart from the table's.
template <>
void OptionCollectedFeaturesClassStub<io::SelfContainedSupported>::build(
    Constraints& constraints, Transformations& transformations, std::string const& optionName,
    std::vector<std::shared_ptr<OptionFeature>> const& nodes) const {
    // Tests for null before dereferencing. The cast is unchecked and relies on the nodes under
    // this stub being `selfContainedSupported` elements.
    auto const tableOf = [&](std::shared_ptr<OptionFeature> const& node) -> auto const& {
        if (!node) {
            throw IncompleteElementError("Option '" + optionName +
                                         "': cannot build an empty 'selfContainedSupported' child");
        }
        return static_cast<io::SelfContainedSupported const&>(*node);
    };
    for (auto const& node : nodes) {
        transformations.push_back(makeSelfContainedSupported(optionName, tableOf(node)));
    }
    for (auto const& node : nodes) {
        auto const& table = tableOf(node);
        auto const criteria = factory::buildAll(table.criterionOptions);
        for (auto const& combination : table.combinations) {
            // The first pass has already thrown for an empty row; the test here keeps the
            // dereference below valid by itself.
            if (!combination) {
                throw IncompleteElementError("Cannot build an empty 'combination' child");
            }
            // Rows that restrict nothing yield null and are skipped. An element with three rows,
            // one of them with `restricted`, therefore adds one transformation and one constraint.
            if (auto restricted = makeSelfContainedRestricted(criteria, optionName, *combination)) {
                constraints.push_back(std::move(restricted));
            }
        }
    }
}

} // namespace registration

namespace io {

// The singleton gives each call the same stub, so the static initialiser below and later callers
// share one object.
registration::OptionCollectedFeaturesClassStub_base const& SelfContainedSupported::getStub_impl() {
    return boost::serialization::singleton<registration::OptionCollectedFeaturesClassStub<
        SelfContainedSupported>>::get_const_instance();
}

namespace {

// Registered, and listed among the collected stubs, before the generator's
// first call.
[[maybe_unused]] bool const registered = (SelfContainedSupported::getStub_impl(), true);

} // namespace

} // namespace io
} // namespace veltran::options_codegen
