/*
 * Turns an option element into its model object, replacing absent attributes by a default or an
 * empty value where the model needs one. Feature children are not built here.
 */
#include "descrParser/Option.hpp"

#include "descrParser/CommaList.hpp"
#include "descrParser/TypeRef.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/Option.hpp"

#include <map>
#include <string>
#include <vector>

namespace veltran::options_codegen::factory {

template <> std::shared_ptr<Option> build<io::Option>(io::Option const& node) {
    // Without a `type` attribute the option gets a null pointer, not an empty TypeRef.
    auto const type = node.type ? std::make_shared<TypeRef>(*node.type) : nullptr;
    auto const synonyms =
        node.synonyms ? splitAtCommas(*node.synonyms) : std::vector<std::string>{};
    std::map<std::string, std::string> messageOverloads;
    for (auto const& overload : node.messageOverloads) {
        if (!overload) {
            throw IncompleteElementError("Option '" + node.name +
                                         "': cannot build an empty 'messageOverload' child");
        }
        // The first overload of a key wins, as emplace leaves an existing entry alone: key k with
        // "x", then k with "y", keeps "x".
        messageOverloads.emplace(overload->key, overload->value);
    }
    // The absent flags that are unwrapped here count as false.
    return std::make_shared<Option>(node.name, node.category, type, node.defaultValue,
                                    node.internal.value_or(false), node.hidden.value_or(false),
                                    node.multiOccurrencePolicy, node.calledProgName.value_or(false),
                                    node.extraFlag.value_or(false), node.storage, synonyms,
                                    messageOverloads, node.stopAfterChecking,
                                    node.internalDebugForbidMasterAccess.value_or(false));
}

} // namespace veltran::options_codegen::factory
