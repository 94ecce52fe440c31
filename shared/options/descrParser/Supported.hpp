#pragma once

#include "descrParser/CppModule.hpp"
#include "descrParser/OptionTransformer.hpp"
#include "descrParser/Transformation.hpp"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class CriterionOption;

namespace io {
class CriteriaValues;
} // namespace io

// A supported-values table: the combinations of criterion values for which
// its option is supported. Generated code applies it with the runtime's
// selfContainedSupported, whichever element the table was given in.
class Supported : public Transformation, public OptionTransformer {
public:
    // One row of the table: one value list per criterion, values as written.
    struct Combination {
        // A newline and the row with one entry per value list of its own.
        std::ostream& emitValues(std::ostream& out) const;

        std::vector<std::vector<std::string>> values;
    };

    // Throws IncompleteElementError for an empty criterion or row.
    Supported(std::vector<std::shared_ptr<CriterionOption>> const& criteria,
              std::string const& optionName,
              std::vector<std::shared_ptr<Combination>> const& combinations);

    // The option in the group alone, the criterion options also in the groups
    // it sees; misses are reported.
    void setFeatures(Group const* group) override;
    // The option, also while unresolved (then empty); the criteria add none.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // For C++: the runtime's supported-values header.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    // Each row gets one entry per criterion, filled from its lists in order;
    // lists beyond the criteria are never read. Throws
    // UnresolvedReferenceError while the option or a criterion option is not
    // resolved.
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    virtual std::string formatValuesForSml(Combination const& combination) const = 0;
    // Tables have no Standard ML form.
    virtual bool supportsSml() const;

    std::vector<std::shared_ptr<Combination>> const combinations;
    std::vector<std::shared_ptr<CriterionOption>> const criteria;
};

// The header that declares the runtime's supported-values tables and
// restrictions, under the core root.
CppHeader supportedHeader();

// "{", the values each between double quotes as written, ", " between them,
// "}".
std::string quotedBraceList(std::vector<std::string> const& values);

// The value lists of a row, one per element in order: an element without
// values gives an empty list, otherwise its text split at every ",". Throws
// IncompleteElementError for an empty entry.
std::vector<std::vector<std::string>>
splitCriteriaValues(std::vector<std::shared_ptr<io::CriteriaValues>> const& elements);

// Refuses, with IncompleteElementError naming the element and the option, a
// table with a row of more value lists than it has criteria.
void refuseRowsWiderThanCriteria(Supported const& table, std::string const& tag);

} // namespace veltran::options_codegen
