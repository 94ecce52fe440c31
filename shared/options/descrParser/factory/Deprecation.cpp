/*
 * Turns deprecation, replacement and ignored-default elements into model objects, mostly by
 * splitting comma-separated text and copying child entries into containers. A deprecation or
 * replacement may lack a condition, in which case the model receives a null predicate, whereas a
 * computation without one is refused. Of the three, only the replacement gets a phase, set once
 * the object exists.
 */
#include "descrParser/factory/Deprecation.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/Deprecation.hpp"
#include "descrParser/Errors.hpp"
#include "descrParser/IgnoreDefault1.hpp"
#include "descrParser/Replace1.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/Group.hpp"
#include "descrParser/io/IgnoreDefault1.hpp"
#include "descrParser/io/Replace1.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace veltran::options_codegen::factory {

namespace {

// The first entry of the element's condition list; empty without one.
template <class IoClass> std::shared_ptr<Predicate> conditionOf(IoClass const& node) {
    auto const conditions = buildPredicates(node);
    // The check keeps front() from being called on an empty vector.
    return conditions.empty() ? nullptr : conditions.front();
}

// Lets callers treat an absent attribute as a list without entries.
std::vector<std::string> splitOrEmpty(boost::optional<std::string> const& text) {
    return text ? splitAtCommas(*text) : std::vector<std::string>{};
}

} // namespace

template <> std::shared_ptr<Deprecation> build<io::Deprecation>(io::Deprecation const& node) {
    std::map<std::string, std::string> mapping;
    for (auto const& entry : node.mappings) {
        if (!entry) {
            throw IncompleteElementError("Deprecation of '" + node.options +
                                         "': cannot build an empty 'mapping' child");
        }
        // emplace does not overwrite, so the first mapping of an old value stays: a to b followed
        // by a to c leaves a to b.
        mapping.emplace(entry->oldValue, entry->newValue);
    }
    return std::make_shared<Deprecation>(node.level, splitAtCommas(node.options), conditionOf(node),
                                         node.substitute, mapping, splitOrEmpty(node.defaultValue),
                                         splitOrEmpty(node.abandoned));
}

template <> std::shared_ptr<Replace1> build<io::Replace1>(io::Replace1 const& node) {
    auto const predicate = conditionOf(node);
    auto const oldOptions = splitAtCommas(node.oldOptions);
    auto const newOptions = splitAtCommas(node.newOptions);
    std::shared_ptr<Replace1> replace;
    // The presence of a `valueSpec` child decides which model constructor is used; without one the
    // model gets only the predicate and the two option lists.
    if (node.valueSpecs.empty()) {
        replace = std::make_shared<Replace1>(predicate, oldOptions, newOptions);
    } else {
        auto const& spec = node.valueSpecs.front();
        // Checked before the fields are read, as the list may hold a null pointer.
        if (!spec) {
            throw IncompleteElementError("Replace1 of '" + node.oldOptions +
                                         "': cannot build an empty 'valueSpec' child");
        }
        replace = std::make_shared<Replace1>(
            predicate, oldOptions, newOptions, spec->oldValues, spec->newValues,
            std::set<std::string>(spec->allOldValues.begin(), spec->allOldValues.end()),
            std::set<std::string>(spec->allNewValues.begin(), spec->allNewValues.end()));
    }
    // Both branches have made an object by now, so one call covers both forms.
    setPhase(replace, node.codegenPhase);
    return replace;
}

template <>
std::shared_ptr<IgnoreDefault1> build<io::IgnoreDefault1>(io::IgnoreDefault1 const& node) {
    // Only the option list is split; the removal default is passed on as it stands.
    return std::make_shared<IgnoreDefault1>(splitAtCommas(node.deprecated), node.removalDefault);
}

} // namespace veltran::options_codegen::factory
