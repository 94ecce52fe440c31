#include "LookupScans.hpp"

#include "Asking.hpp"
#include "descrParser/CompositePredicate.hpp"
#include "descrParser/Computation.hpp"
#include "descrParser/Constraint.hpp"
#include "descrParser/CriterionOption.hpp"
#include "descrParser/DeprecationTransformation.hpp"
#include "descrParser/Feature.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Incompatible.hpp"
#include "descrParser/Modifier.hpp"
#include "descrParser/MutuallyIncompatible.hpp"
#include "descrParser/Not.hpp"
#include "descrParser/Option.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/OptionTransformer.hpp"
#include "descrParser/Predicate.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/PredicateReference.hpp"
#include "descrParser/Replace1.hpp"
#include "descrParser/Restricted.hpp"
#include "descrParser/Supported.hpp"
#include "descrParser/Transformation.hpp"

#include <unordered_set>

namespace fuzz {

namespace {

using codegen::Group;
using codegen::Option;
using codegen::PredicateDefinition;
using Order = std::vector<Group const*>;

// The resolutions compared per group and call, so that a group of many
// features stays cheap.
constexpr std::size_t resolutionsPerCall = 64;

[[noreturn]] void failFor(std::string const& what, Group const& group, std::string const& name) {
    fail((what + " ('" + name + "' from group '" + group.name + "')").c_str());
}

void collectSeen(Group const& from, Order& order, std::unordered_set<Group const*>& met) {
    for (auto const* visible : from.visibleGroups) {
        if (met.insert(visible).second) {
            order.push_back(visible);
            collectSeen(*visible, order, met);
        }
    }
}

template <class T> struct Kind;

template <> struct Kind<Option> {
    static auto const& listOf(Group const& group) { return group.options; }
    static constexpr char const* word = "option";
};

template <> struct Kind<PredicateDefinition> {
    static auto const& listOf(Group const& group) { return group.predicates; }
    static constexpr char const* word = "predicate definition";
};

template <class T>
std::shared_ptr<T const> scannedOwn(Group const& group, std::string const& name) {
    for (auto const& entry : Kind<T>::listOf(group)) {
        if (entry && entry->name == name) {
            return entry;
        }
    }
    return nullptr;
}

// The group's own list, then, when `recurse`, those of `order` (the group's
// search order).
template <class T>
std::shared_ptr<T const> scanned(Group const& group, Order const& order, std::string const& name,
                                 bool recurse) {
    auto found = scannedOwn<T>(group, name);
    for (auto at = order.begin(); !found && recurse && at != order.end(); ++at) {
        found = scannedOwn<T>(**at, name);
    }
    return found;
}

template <class T>
void compareLookup(Group const& group, Order const& order, std::string const& name, bool reported) {
    if (group.getFeature_impl<T>(name) != scannedOwn<T>(group, name)) {
        failFor(std::string("a group's own lookup gives another ") + Kind<T>::word +
                    " than the first of the name in its list",
                group, name);
    }
    for (bool const recurse : {false, true}) {
        auto const expected = scanned<T>(group, order, name, recurse);
        if (group.getFeature_recurse<T>(name, recurse) != expected ||
            (reported && group.getFeature<T>(name, recurse) != expected)) {
            failFor(std::string("a lookup (recurse = ") + (recurse ? "1" : "0") +
                        ") gives another " + Kind<T>::word +
                        " than a scan of the lists it searches",
                    group, name);
        }
    }
}

// Walks the plugged features of one group down to every name they resolved,
// and compares each resolution with a scan from the group.
class Resolutions {
public:
    explicit Resolutions(Group const& group) : group(group), order(searchOrder(group)) {}

    void feature(codegen::Feature const& feature) {
        // The mixins, whatever feature class holds them.
        if (auto const* observer = dynamic_cast<codegen::OptionObserver const*>(&feature)) {
            observe(*observer);
        }
        if (auto const* transformer = dynamic_cast<codegen::OptionTransformer const*>(&feature)) {
            transform(*transformer);
        }
        if (auto const* constraint =
                dynamic_cast<codegen::ConstraintWithPredicate const*>(&feature)) {
            predicate(constraint->predicate);
        }
        if (auto const* transformation =
                dynamic_cast<codegen::TransformationWithPredicate const*>(&feature)) {
            predicate(transformation->predicate);
        }
        if (auto const* definition = dynamic_cast<PredicateDefinition const*>(&feature)) {
            predicate(definition->predicate);
        }
        if (auto const* incompatible = dynamic_cast<codegen::Incompatible const*>(&feature)) {
            for (auto const& listed : incompatible->options) {
                if (listed) {
                    observe(*listed);
                }
            }
        }
        if (auto const* mutual = dynamic_cast<codegen::MutuallyIncompatible const*>(&feature)) {
            resolvedList(mutual->options, mutual->names, true);
        }
        if (auto const* restricted = dynamic_cast<codegen::Restricted const*>(&feature)) {
            criteria(restricted->criteria);
        }
        if (auto const* table = dynamic_cast<codegen::Supported const*>(&feature)) {
            criteria(table->criteria);
        }
        if (auto const* computation = dynamic_cast<codegen::Computation const*>(&feature)) {
            for (auto const& action : computation->actions) {
                if (action) {
                    this->action(*action);
                }
            }
        }
        // The products of a deprecation look in the own group only.
        if (auto const* deprecated =
                dynamic_cast<codegen::DeprecationTransformation const*>(&feature)) {
            resolvedList(deprecated->options, deprecated->optionNames, false);
        }
        if (auto const* replace = dynamic_cast<codegen::Replace1 const*>(&feature)) {
            resolvedList(replace->newOptions, replace->newOptionNames, false);
            predicate(replace->predicate);
        }
    }

    // The option names looked up through the groups the group sees.
    std::vector<std::string> seenNames;

private:
    void option(std::shared_ptr<Option const> const& held, std::string const& name, bool recurse) {
        if (budget == 0) {
            return;
        }
        --budget;
        if (recurse) {
            seenNames.push_back(name);
        }
        if (held != scanned<Option>(group, order, name, recurse)) {
            failFor(std::string("a plugged feature holds another option than a scan (recurse = ") +
                        (recurse ? "1" : "0") + ") finds",
                    group, name);
        }
    }

    void resolvedList(std::vector<std::shared_ptr<Option const>> const& held,
                      std::vector<std::string> const& names, bool recurse) {
        if (held.size() != names.size()) {
            failFor("a plugged feature holds another number of options than it names", group,
                    names.empty() ? std::string() : names.front());
        }
        for (std::size_t index = 0; index < names.size(); ++index) {
            option(held[index], names[index], recurse);
        }
    }

    void observe(codegen::OptionObserver const& observer) {
        option(observer.option, observer.optionName, true);
    }

    void transform(codegen::OptionTransformer const& transformer) {
        option(transformer.option, transformer.optionName, false);
    }

    void criteria(std::vector<std::shared_ptr<codegen::CriterionOption>> const& criteria) {
        for (auto const& criterion : criteria) {
            if (criterion) {
                observe(*criterion);
            }
        }
    }

    void action(codegen::Action const& action) {
        if (auto const* transformer = dynamic_cast<codegen::OptionTransformer const*>(&action)) {
            transform(*transformer);
        }
        if (auto const* modifier = dynamic_cast<codegen::Modifier const*>(&action)) {
            if (modifier->argument) {
                option(modifier->argumentOption, *modifier->argument, true);
            }
        }
    }

    void predicate(std::shared_ptr<codegen::Predicate> const& predicate) {
        if (!predicate || budget == 0) {
            return;
        }
        if (auto const* observer = dynamic_cast<codegen::OptionObserver const*>(predicate.get())) {
            observe(*observer);
        }
        if (auto const* composite =
                dynamic_cast<codegen::CompositePredicate const*>(predicate.get())) {
            for (auto const& operand : composite->operands) {
                this->predicate(operand);
            }
        } else if (auto const* negation = dynamic_cast<codegen::Not const*>(predicate.get())) {
            this->predicate(negation->operand);
        } else if (auto const* reference =
                       dynamic_cast<codegen::PredicateReference const*>(predicate.get())) {
            --budget;
            if (reference->definition.lock() !=
                scanned<PredicateDefinition>(group, order, reference->name, true)) {
                failFor("a plugged reference holds another predicate definition than a scan "
                        "(recurse = 1) finds",
                        group, reference->name);
            }
        }
    }

    Group const& group;
    Order const order;
    std::size_t budget = resolutionsPerCall;
};

} // namespace

std::vector<Group const*> searchOrder(Group const& group) {
    Order order;
    std::unordered_set<Group const*> met{&group};
    collectSeen(group, order, met);
    return order;
}

std::shared_ptr<Option const> scannedOption(Group const& group, std::string const& name) {
    return scannedOwn<Option>(group, name);
}

void compareLookups(Group const& group, std::vector<std::string> const& names,
                    std::size_t reported) {
    auto const order = searchOrder(group);
    for (std::size_t index = 0; index < names.size(); ++index) {
        compareLookup<Option>(group, order, names[index], index < reported);
        compareLookup<PredicateDefinition>(group, order, names[index], index < reported);
    }
}

std::vector<std::string> compareResolutions(Group const& group) {
    Resolutions resolutions(group);
    for (auto const& feature : group.features) {
        if (feature) {
            resolutions.feature(*feature);
        }
    }
    return resolutions.seenNames;
}

} // namespace fuzz
