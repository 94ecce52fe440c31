/*
 * Collects options and predicate definitions in maps whose insertions never overwrite; the
 * returned flag tells callers about duplicates.
 */
#include "descrParser/FeatureContainer.hpp"

namespace veltran::options_codegen {

bool FeatureContainer::addOption(std::string const& key,
                                 std::shared_ptr<Option const> const& option) {
    return options.emplace(key, option).second;
}

bool FeatureContainer::addOption(std::string&& key, std::shared_ptr<Option const> const& option) {
    // try_emplace leaves the key unmoved when it is already present, a guarantee emplace does not
    // give, so the caller can still use a refused key.
    return options.try_emplace(std::move(key), option).second;
}

bool FeatureContainer::addPredicate(std::string const& name,
                                    std::shared_ptr<PredicateDefinition const> const& definition) {
    return predicates.emplace(name, definition).second;
}

} // namespace veltran::options_codegen
