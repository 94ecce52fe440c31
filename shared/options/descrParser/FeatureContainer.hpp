#pragma once

#include <map>
#include <memory>
#include <string>

namespace veltran::options_codegen {

class Option;
class PredicateDefinition;

// Options and predicate definitions of one or more groups, by name. The first
// entry under a key stays. Its entries hold their objects, not their groups:
// ask them only while the groups they were collected from live. It may be
// kept in static storage and destroyed at exit in any order.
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
