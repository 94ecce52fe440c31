/*
 * Supplies the texts that mark a disjunction, while CompositePredicate takes the operands.
 */
#include "descrParser/Or.hpp"

#include <utility>

namespace veltran::options_codegen {

Or::Or(std::vector<std::shared_ptr<Predicate>> const& operands) : CompositePredicate(operands) {}

Or::Or(std::vector<std::shared_ptr<Predicate>>&& operands)
    : CompositePredicate(std::move(operands)) {}

// The text is static because Predicate::ownHeader finds a stored header by the address of this
// string.
std::string const& Or::className() const {
    static std::string const name("Or");
    return name;
}

std::string const& Or::cppOperator() const {
    static std::string const text("|");
    return text;
}

std::string const& Or::smlOperator() const {
    static std::string const text("orelse");
    return text;
}

} // namespace veltran::options_codegen
