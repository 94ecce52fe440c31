#include "descrParser/PredicateReference.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/InternalWalk.hpp"
#include "descrParser/Names.hpp"
#include "descrParser/PredicateDefinition.hpp"

#include <ostream>

namespace veltran::options_codegen {

PredicateReference::PredicateReference(std::string const& name) : name(name) {}

std::vector<std::string> PredicateReference::dependencies() const {
    return {name};
}

std::vector<CppHeader> PredicateReference::dependencyRules(GenerationConfig const&) const {
    return {};
}

// Overridden together with dependencyRules, because the inherited version would add a header named
// after className.
void PredicateReference::appendDependencyRules(std::vector<CppHeader>&,
                                               GenerationConfig const&) const {}

bool PredicateReference::isInternal() const {
    InternalWalk const walk;
    return resolvedDefinition()->isInternal();
}

void PredicateReference::setFeatures(Group const* group) {
    requireGroup(group, typeid(*this));
    searchedFrom = group->name;
    definition = group->getFeature<PredicateDefinition>(name, true);
}

std::ostream& PredicateReference::display(std::ostream& out) const {
    return out << "PredicateReference:" << name;
}

// appendedCpp calls appendCpp, whose inherited version calls generateCpp; without the override
// below the two would recurse endlessly.
std::string PredicateReference::generateCpp(Group const* group, std::string const& prefix) const {
    return appendedCpp(group, prefix);
}

std::string PredicateReference::generateSml() const {
    return appendedSml();
}

void PredicateReference::appendCpp(std::string& out, Group const* group,
                                   std::string const& prefix) const {
    auto const target = resolvedDefinition();
    if (!target->group) {
        throw UnresolvedReferenceError("Predicate definition '" + name +
                                       "' is not plugged into a group.");
    }
    out += prefix;
    // Groups are compared by address. For attribute X_P and prefix "p.", the same group gives
    // "p.X_P", while another group with path "g" gives "p.g.X_P".
    if (target->group != group) {
        out += target->group->path();
        out += '.';
    }
    out += target->attributeName();
}

void PredicateReference::appendSml(std::string& out) const {
    // Only a definition that exists yields the function called here.
    resolvedDefinition();
    appendVarName(out, name);
    out += "()";
}

void PredicateReference::graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const {
    out.push_back(definition.lock());
}

std::string const& PredicateReference::className() const {
    static std::string const text("PredicateReference");
    return text;
}

std::shared_ptr<PredicateDefinition const> PredicateReference::resolvedDefinition() const {
    if (auto found = definition.lock()) {
        return found;
    }
    if (!searchedFrom) {
        throw UnresolvedReferenceError("Predicate definition '" + name +
                                       "' is not resolved: the reference was never plugged into "
                                       "a group.");
    }
    // An expired weak pointer still has its control block and so orders differently from an empty
    // one, whereas two empty ones are equivalent. That separates a definition that was found and
    // later destroyed from one that was never found.
    std::weak_ptr<PredicateDefinition const> const never;
    bool const wasFound = definition.owner_before(never) || never.owner_before(definition);
    if (wasFound) {
        throw UnresolvedReferenceError("Predicate definition '" + name + "' found from group '" +
                                       *searchedFrom + "' no longer exists.");
    }
    throw UnresolvedReferenceError("Predicate definition '" + name +
                                   "' was not found from group '" + *searchedFrom + "'.");
}

} // namespace veltran::options_codegen
