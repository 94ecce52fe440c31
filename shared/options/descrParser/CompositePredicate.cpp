#include "descrParser/CompositePredicate.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/InternalWalk.hpp"

#include <algorithm>
#include <ostream>

namespace veltran::options_codegen {

namespace {

std::vector<std::shared_ptr<Predicate>>
checked(std::vector<std::shared_ptr<Predicate>> const& operands) {
    for (std::size_t index = 0; index < operands.size(); ++index) {
        if (!operands[index]) {
            throw IncompleteElementError("Operand " + std::to_string(index + 1) +
                                         " of a composite predicate is missing.");
        }
    }
    return operands;
}

// Each operand's text in parentheses, joined by `joiner`.
template <class Text>
std::string joinParenthesised(std::vector<std::shared_ptr<Predicate>> const& operands,
                              std::string const& joiner, Text const& text) {
    std::string joined;
    for (auto const& operand : operands) {
        if (!joined.empty()) {
            joined += joiner;
        }
        joined += '(';
        joined += text(*operand);
        joined += ')';
    }
    return joined;
}

} // namespace

CompositePredicate::CompositePredicate(std::vector<std::shared_ptr<Predicate>> const& operands)
    : operands(checked(operands)) {}

std::vector<std::string> CompositePredicate::dependencies() const {
    std::vector<std::string> names;
    for (auto const& operand : operands) {
        auto const operandNames = operand->dependencies();
        names.insert(names.end(), operandNames.begin(), operandNames.end());
    }
    return names;
}

bool CompositePredicate::isInternal() const {
    InternalWalk const walk;
    return std::any_of(operands.begin(), operands.end(),
                       [](auto const& operand) { return operand->isInternal(); });
}

void CompositePredicate::setFeatures(Group const* group) {
    for (auto const& operand : operands) {
        operand->setFeatures(group);
    }
}

// Written straight into `out`: converting every operand to a text of its own
// would copy a nested condition's text once per level.
std::ostream& CompositePredicate::display(std::ostream& out) const {
    bool first = true;
    for (auto const& operand : operands) {
        if (!first) {
            out << " " << cppOperator() << " ";
        }
        first = false;
        operand->display(out);
    }
    return out;
}

std::string CompositePredicate::generateCpp(Group const* group, std::string const& prefix) const {
    return joinParenthesised(
        operands, " " + cppOperator() + "\n         ",
        [&](Predicate const& operand) { return operand.generateCpp(group, prefix); });
}

std::string CompositePredicate::generateSml() const {
    return joinParenthesised(operands, " " + smlOperator() + " ",
                             [](Predicate const& operand) { return operand.generateSml(); });
}

void CompositePredicate::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    for (auto const& operand : operands) {
        operand->graphDependencies(out);
    }
}

void CompositePredicate::addDependencyRules(std::vector<CppHeader>& headers,
                                            GenerationConfig const& config) const {
    for (auto const& operand : operands) {
        operand->appendDependencyRules(headers, config);
    }
    headers.push_back(ownHeader());
}

} // namespace veltran::options_codegen
