#pragma once

#include "descrParser/Constraint.hpp"
#include "descrParser/OptionObserver.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class CriterionOption;

// A constraint that restricts an option's values under a combination of
// criterion values.
class Restricted : public Constraint, public OptionObserver {
public:
    // The option, then every criterion option, each in the group and the
    // groups it sees; misses are reported. Shared criteria are resolved again
    // by each constraint that holds them.
    void setFeatures(Group const* group) override;
    // The option, also while unresolved (then empty); the criteria add none.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The table's criteria, shared with the other restrictions of the table.
    std::vector<std::shared_ptr<CriterionOption>> const criteria;

protected:
    // Throws IncompleteElementError for an empty criterion.
    Restricted(std::string const& label, std::string const& optionName,
               std::vector<std::shared_ptr<CriterionOption>> const& criteria);
};

} // namespace veltran::options_codegen
