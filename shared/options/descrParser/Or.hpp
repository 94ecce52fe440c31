#pragma once

#include "descrParser/CompositePredicate.hpp"

namespace veltran::options_codegen {

// At least one operand holds.
class Or : public CompositePredicate {
public:
    explicit Or(std::vector<std::shared_ptr<Predicate>> const& operands);
    // Takes a list made for it.
    explicit Or(std::vector<std::shared_ptr<Predicate>>&& operands);

    std::string const& className() const override;
    std::string const& cppOperator() const override;
    std::string const& smlOperator() const override;
};

} // namespace veltran::options_codegen
