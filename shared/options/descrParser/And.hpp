#pragma once

#include "descrParser/CompositePredicate.hpp"

namespace veltran::options_codegen {

// All operands hold.
class And : public CompositePredicate {
public:
    explicit And(std::vector<std::shared_ptr<Predicate>> const& operands);
    // Takes a list made for it.
    explicit And(std::vector<std::shared_ptr<Predicate>>&& operands);

    std::string const& className() const override;
    std::string const& cppOperator() const override;
    std::string const& smlOperator() const override;
};

} // namespace veltran::options_codegen
