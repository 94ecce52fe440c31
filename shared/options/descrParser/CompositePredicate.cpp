#include "descrParser/CompositePredicate.hpp"

#include "descrParser/DisplayText.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/InternalWalk.hpp"
#include "descrParser/NestedTexts.hpp"

#include <algorithm>
#include <ostream>
#include <utility>

namespace veltran::options_codegen {

namespace {

// Keeps the value category of its argument: a const list is handed on to be copied, a temporary to
// be moved from. The whole list is checked before either happens. Positions in the message count
// from 1.
template <class Operands> Operands&& checked(Operands&& operands) {
    for (std::size_t index = 0; index < operands.size(); ++index) {
        if (!operands[index]) {
            throw IncompleteElementError("Operand " + std::to_string(index + 1) +
                                         " of a composite predicate is missing.");
        }
    }
    return std::forward<Operands>(operands);
}

// Each operand's text in parentheses, the operator between two of them after
// a blank and followed by `afterOperator`.
template <class AppendOperand>
void appendJoined(std::string& out, std::vector<std::shared_ptr<Predicate>> const& operands,
                  std::string const& joiningOperator, char const* afterOperator,
                  AppendOperand const& appendOperand) {
    // With operands a and b, operator "&&" and one blank after it, this appends "(a) && (b)". A
    // single operand still gets its parentheses but no operator, and an empty list appends
    // nothing.
    for (std::size_t index = 0; index < operands.size(); ++index) {
        if (index > 0) {
            out += ' ';
            out += joiningOperator;
            out += afterOperator;
        }
        out += '(';
        appendOperand(*operands[index]);
        out += ')';
    }
}

} // namespace

CompositePredicate::CompositePredicate(std::vector<std::shared_ptr<Predicate>> const& operands)
    : operands(checked(operands)) {}

CompositePredicate::CompositePredicate(std::vector<std::shared_ptr<Predicate>>&& operands)
    : operands(checked(std::move(operands))) {}

// Names are collected in operand order without removing duplicates, so a name used by two operands
// appears twice.
std::vector<std::string> CompositePredicate::dependencies() const {
    std::vector<std::string> names;
    for (auto const& operand : operands) {
        auto const operandNames = operand->dependencies();
        names.insert(names.end(), operandNames.begin(), operandNames.end());
    }
    return names;
}

// The walk object stays alive during the whole search, nested composites included. Without
// operands the result is false.
bool CompositePredicate::isInternal() const {
    InternalWalk const walk;
    return std::any_of(operands.begin(), operands.end(),
                       [](auto const& operand) { return operand->isInternal(); });
}

void CompositePredicate::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    for (auto const& operand : operands) {
        operand->setFeatures(group);
    }
}

// Each operand is converted alone, as boost::lexical_cast would, so that
// neither the caller's stream state nor one operand's leftovers reach
// another, and the joined text is written at once, so that a width pads it
// whole. Within a display text being made, the operands go straight into
// it instead of into a text copied once per level of nesting.
std::ostream& CompositePredicate::display(std::ostream& out) const {
    std::string* const displayed = displayTextOf(out);
    std::string own;
    std::string& text = displayed ? *displayed : own;
    auto const size = text.size();
    try {
        bool first = true;
        for (auto const& operand : operands) {
            if (!first) {
                text += ' ';
                text += cppOperator();
                text += ' ';
            }
            first = false;
            appendDisplayText(text, *operand);
        }
    } catch (...) {
        text.resize(size);
        throw;
    }
    if (!displayed) {
        out << own;
    }
    return out;
}

std::string CompositePredicate::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string CompositePredicate::generateSml() const {
    return appendedSml();
}

void CompositePredicate::appendCpp(std::string& out, Group const* group,
                                   std::string const& prefix) const {
    appendJoined(out, operands, cppOperator(), "\n         ",
                 [&](Predicate const& operand) { appendNestedCpp(out, operand, group, prefix); });
}

void CompositePredicate::appendSml(std::string& out) const {
    appendJoined(out, operands, smlOperator(), " ",
                 [&](Predicate const& operand) { appendNestedSml(out, operand); });
}

void CompositePredicate::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    for (auto const& operand : operands) {
        operand->graphDependencies(out);
    }
}

void CompositePredicate::addDependencyRules(std::vector<CppHeader>& headers,
                                            GenerationConfig const& config) const {
    for (auto const& operand : operands) {
        appendNestedDependencyRules(headers, *operand, config);
    }
    headers.push_back(ownHeader());
}

} // namespace veltran::options_codegen
