#pragma once

#include "descrParser/factory/Build.hpp"
#include "descrParser/io/WithPredicate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class And;
class HasValue;
class HasValueIn;
class IsSet;
class Not;
class Or;
class Predicate;
class PredicateReference;

namespace io {
class And;
class HasValue;
class HasValueIn;
class IsSet;
class Not;
class Or;
class PredicateReference;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::And> { using type = And; };
template <> struct BusinessClass<io::Or> { using type = Or; };
template <> struct BusinessClass<io::Not> { using type = Not; };
template <> struct BusinessClass<io::IsSet> { using type = IsSet; };
template <> struct BusinessClass<io::HasValue> { using type = HasValue; };
template <> struct BusinessClass<io::HasValueIn> { using type = HasValueIn; };
template <> struct BusinessClass<io::PredicateReference> { using type = PredicateReference; };

// Over every entry of the element's condition list.
template <> std::shared_ptr<And> build<io::And>(io::And const& node);
template <> std::shared_ptr<Or> build<io::Or>(io::Or const& node);
// Over the first entry of the element's condition list; throws
// IncompleteElementError when the list is empty.
template <> std::shared_ptr<Not> build<io::Not>(io::Not const& node);
// Expecting the option set when the element gives no value.
template <> std::shared_ptr<IsSet> build<io::IsSet>(io::IsSet const& node);
template <> std::shared_ptr<HasValue> build<io::HasValue>(io::HasValue const& node);
template <> std::shared_ptr<HasValueIn> build<io::HasValueIn>(io::HasValueIn const& node);
// Unresolved until its owner is plugged.
template <>
std::shared_ptr<PredicateReference>
build<io::PredicateReference>(io::PredicateReference const& node);

// The condition list of an element that may carry a condition: a reference
// for its `when` attribute when present, then one predicate per predicate
// child in document order.
std::vector<std::shared_ptr<Predicate>> buildConditionList(io::WithPredicate const& element);

template <class IoClass>
std::vector<std::shared_ptr<Predicate>> buildPredicates(IoClass const& element) {
    return buildConditionList(static_cast<io::WithPredicate const&>(element));
}

// The condition of a feature element: the first entry of its condition list
// (every entry is built, the others are dropped), or none when the list is
// empty.
std::shared_ptr<Predicate> firstCondition(io::WithPredicate const& element);

// The same for a feature that cannot do without a condition: throws
// IncompleteElementError naming the element's tag and the option it is about
// when the list is empty.
std::shared_ptr<Predicate> requiredCondition(io::WithPredicate const& element,
                                             std::string const& tag, std::string const& optionName);

} // namespace factory
} // namespace veltran::options_codegen
