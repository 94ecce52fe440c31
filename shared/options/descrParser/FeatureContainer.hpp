#pragma once

#include <map>
#include <memory>
#include <string>

namespace veltran::options_codegen {

class Option;
class PredicateDefinition;

// Options and predicate definitions of one or more groups, by name. The first
// entry under a key stays.
struct FeatureContainer {
    // Whether `option` was stored (the key was free).
    bool addOption(std::string const& key, std::shared_ptr<Option const> const& option);
    // The same with a key made for the purpose, which is taken, not copied;
    // a refused key stays as it was.
    bool addOption(std::string&& key, std::shared_ptr<Option const> const& option);
    // Whether `definition` was stored (the name was free).
    bool addPredicate(std::string const& name,
                      std::shared_ptr<PredicateDefinition const> const& definition);

    std::map<std::string, std::shared_ptr<Option const>> options;
    std::map<std::string, std::shared_ptr<PredicateDefinition const>> predicates;
};

} // namespace veltran::options_codegen
