/*
 * Turns condition elements into predicate objects. The builders that need conditions start from
 * buildConditionList, which puts the `when` reference first and lets the stub of each child build
 * that child. `and`, `or` and `not` call it for their own children, so nested conditions are
 * handled level by level. Callers differ in what they make of the list: all of it, its first
 * entry, or an error when it is empty.
 */
#include "descrParser/factory/Predicates.hpp"

#include "descrParser/And.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/HasValue.hpp"
#include "descrParser/HasValueIn.hpp"
#include "descrParser/IsSet.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Or.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/io/And.hpp"
#include "descrParser/io/HasValue.hpp"
#include "descrParser/io/HasValueIn.hpp"
#include "descrParser/io/IsSet.hpp"
#include "descrParser/io/Not.hpp"
#include "descrParser/io/Or.hpp"
#include "descrParser/io/PredicateReference.hpp"

namespace veltran::options_codegen::factory {

std::vector<std::shared_ptr<Predicate>> buildConditionList(io::WithPredicate const& element) {
    std::vector<std::shared_ptr<Predicate>> conditions;
    // The reference counts as one entry: `when` and two children reserve room for three.
    conditions.reserve((element.when ? 1 : 0) + element.derivedChildren.size());
    if (element.when) {
        // Its place before the children makes `when` win wherever only the first entry is used.
        conditions.push_back(std::make_shared<PredicateReference>(*element.when));
    }
    for (auto const& child : element.derivedChildren) {
        if (!child) {
            throw IncompleteElementError("Cannot build an empty predicate child");
        }
        conditions.push_back(child->getStub().build(*child));
    }
    return conditions;
}

// A null result means that the element has no condition; the caller decides whether that is
// acceptable, and requiredCondition is the variant that refuses it.
std::shared_ptr<Predicate> firstCondition(io::WithPredicate const& element) {
    auto const conditions = buildConditionList(element);
    return conditions.empty() ? nullptr : conditions.front();
}

std::shared_ptr<Predicate> requiredCondition(io::WithPredicate const& element,
                                             std::string const& tag,
                                             std::string const& optionName) {
    auto condition = firstCondition(element);
    if (!condition) {
        throw IncompleteElementError("Element '" + tag + "' for option '" + optionName +
                                     "' has no condition: it needs a 'when' attribute or a "
                                     "predicate child");
    }
    return condition;
}

template <> std::shared_ptr<And> build<io::And>(io::And const& node) {
    // An empty list is passed on as it is, here and for `or`, whereas `not` refuses it.
    return std::make_shared<And>(buildPredicates(node));
}

template <> std::shared_ptr<Or> build<io::Or>(io::Or const& node) {
    return std::make_shared<Or>(buildPredicates(node));
}

template <> std::shared_ptr<Not> build<io::Not>(io::Not const& node) {
    auto const conditions = buildPredicates(node);
    if (conditions.empty()) {
        throw IncompleteElementError(
            "Element 'not' has no condition: it needs a 'when' attribute or a predicate child");
    }
    // Further entries have been built too, so an empty child among them still raises an error, but
    // only the first is negated.
    return std::make_shared<Not>(conditions.front());
}

template <> std::shared_ptr<IsSet> build<io::IsSet>(io::IsSet const& node) {
    return std::make_shared<IsSet>(node.name, node.value.value_or(true));
}

template <> std::shared_ptr<HasValue> build<io::HasValue>(io::HasValue const& node) {
    return std::make_shared<HasValue>(node.name, node.value);
}

template <> std::shared_ptr<HasValueIn> build<io::HasValueIn>(io::HasValueIn const& node) {
    return std::make_shared<HasValueIn>(node.name, node.domain);
}

template <>
std::shared_ptr<PredicateReference>
build<io::PredicateReference>(io::PredicateReference const& node) {
    return std::make_shared<PredicateReference>(node.id);
}

} // namespace veltran::options_codegen::factory
