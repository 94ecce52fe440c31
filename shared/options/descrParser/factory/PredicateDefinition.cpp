/*
 * Builds a named predicate from the first condition of its element and the messages for its two
 * outcomes. An empty condition list or a null message child ends the build with
 * IncompleteElementError.
 */
#include "descrParser/factory/PredicateDefinition.hpp"

#include "descrParser/Errors.hpp"
#include "descrParser/PredicateDefinition.hpp"
#include "descrParser/factory/Predicates.hpp"
#include "descrParser/io/LexicalCastBool.hpp"
#include "descrParser/io/PredicateDefinition.hpp"

#include <map>
#include <string>

namespace veltran::options_codegen::factory {

template <>
std::shared_ptr<PredicateDefinition>
build<io::PredicateDefinition>(io::PredicateDefinition const& node) {
    auto const conditions = buildPredicates(node);
    if (conditions.empty()) {
        // The id is part of the text because build<io::Group> adds only the group's name.
        throw IncompleteElementError("Element 'predicate' with id '" + node.id +
                                     "' has no condition: it needs a 'when' attribute or a "
                                     "predicate child");
    }
    // Holds two entries at most: with keys read as true, false and true again, the third message
    // is dropped.
    std::map<bool, std::string> messages;
    for (auto const& overload : node.messageOverloads) {
        if (!overload) {
            throw IncompleteElementError("Cannot build an empty 'messageOverload' child");
        }
        // A key is a truth value, read as boolean attribute texts are.
        messages.emplace(boost::lexical_cast<bool, std::string>(overload->key), overload->value);
    }
    return std::make_shared<PredicateDefinition>(node.id, conditions.front(), messages);
}

} // namespace veltran::options_codegen::factory
