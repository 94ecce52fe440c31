/*
 * Supplies the class name and the two operator texts that set a conjunction apart, while
 * CompositePredicate takes the operands.
 */
#include "descrParser/And.hpp"

#include <utility>

namespace veltran::options_codegen {

And::And(std::vector<std::shared_ptr<Predicate>> const& operands) : CompositePredicate(operands) {}

And::And(std::vector<std::shared_ptr<Predicate>>&& operands)
    : CompositePredicate(std::move(operands)) {}

std::string const& And::className() const {
    // The text is returned by reference, so it is a static, built at the first call and outliving
    // it.
    static std::string const name("And");
    return name;
}

std::string const& And::cppOperator() const {
    static std::string const text("&");
    return text;
}

std::string const& And::smlOperator() const {
    static std::string const text("andalso");
    return text;
}

} // namespace veltran::options_codegen
