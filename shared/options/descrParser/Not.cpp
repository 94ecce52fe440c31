#include "descrParser/Not.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/InternalWalk.hpp"
#include "descrParser/NestedTexts.hpp"

#include <ostream>

namespace veltran::options_codegen {

namespace {

// Runs inside the constructor's initializer because the member is const and cannot be checked and
// set later.
std::shared_ptr<Predicate> checked(std::shared_ptr<Predicate> const& operand) {
    if (!operand) {
        throw IncompleteElementError("Predicate 'Not' has no operand.");
    }
    return operand;
}

} // namespace

Not::Not(std::shared_ptr<Predicate> const& operand) : operand(checked(operand)) {}

std::vector<std::string> Not::dependencies() const {
    return operand->dependencies();
}

bool Not::isInternal() const {
    // Lives until the operand has answered, so it spans the whole nested call.
    InternalWalk const walk;
    return operand->isInternal();
}

void Not::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    operand->setFeatures(group);
}

std::ostream& Not::display(std::ostream& out) const {
    out << "! ";
    return operand->display(out);
}

std::string Not::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string Not::generateSml() const {
    return appendedSml();
}

void Not::appendCpp(std::string& out, Group const* group, std::string const& prefix) const {
    out += "!(";
    appendNestedCpp(out, *operand, group, prefix);
    out += ')';
}

void Not::appendSml(std::string& out) const {
    out += "not (";
    appendNestedSml(out, *operand);
    out += ')';
}

void Not::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    operand->graphDependencies(out);
}

void Not::addDependencyRules(std::vector<CppHeader>& headers,
                             GenerationConfig const& config) const {
    appendNestedDependencyRules(headers, *operand, config);
}

std::string const& Not::className() const {
    static std::string const name("Not");
    return name;
}

} // namespace veltran::options_codegen
