/*
 * Turns enum and literal elements into model objects. The literals come first, since the enum
 * takes the finished list, and absent `caseSensitive` and `unofficial` attributes count as false.
 */
#include "descrParser/Enum.hpp"

#include "descrParser/Literal.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/Group.hpp"

namespace veltran::options_codegen::factory {

template <> std::shared_ptr<Enum> build<io::Enum>(io::Enum const& node) {
    auto const literals = buildAll(node.literals);
    if (node.codegenLiteralPrefix) {
        // The list is const but the literals are not, so the prefix added here is in the very
        // objects the enum receives.
        for (auto const& literal : literals) {
            literal->addCodePrefix(*node.codegenLiteralPrefix);
        }
    }
    return std::make_shared<Enum>(node.name, node.caseSensitive.value_or(false), literals,
                                  node.comments);
}

template <> std::shared_ptr<Literal> build<io::Literal>(io::Literal const& node) {
    return std::make_shared<Literal>(node.value, node.codeLiteral, node.unofficial.value_or(false),
                                     node.comments, node.alternativeStrings);
}

} // namespace veltran::options_codegen::factory
