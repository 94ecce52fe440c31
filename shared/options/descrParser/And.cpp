#include "descrParser/And.hpp"

namespace veltran::options_codegen {

And::And(std::vector<std::shared_ptr<Predicate>> const& operands) : CompositePredicate(operands) {}

std::string const& And::className() const {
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
