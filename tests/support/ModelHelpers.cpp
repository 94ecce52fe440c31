#include "support/ModelHelpers.hpp"

#include "descrParser/PredicateReference.hpp"
#include "descrParser/TypeRef.hpp"

namespace testSupport {

using namespace veltran::options_codegen;

std::shared_ptr<Option> makeOption(std::string const& name,
                                   boost::optional<std::string> const& typeText) {
    // Without a text the pointer is null, which differs from a reference to an empty type text.
    auto const type = typeText ? std::make_shared<TypeRef>(*typeText) : nullptr;
    // Arguments go by position, and neighbouring ones share types, so a swap could compile
    // unnoticed.
    return std::make_shared<Option>(name, boost::none, type, boost::none, false, false, boost::none,
                                    false, false, boost::none, std::vector<std::string>{},
                                    std::map<std::string, std::string>{}, boost::none, false);
}

std::shared_ptr<PredicateDefinition> makeDefinition(std::string const& name,
                                                    std::shared_ptr<Predicate> const& predicate) {
    return std::make_shared<PredicateDefinition>(name, predicate, std::map<bool, std::string>{});
}

std::shared_ptr<Predicate> makeReference(std::string const& name) {
    return std::make_shared<PredicateReference>(name);
}

std::shared_ptr<Enum> makeEnum(std::string const& name) {
    return std::make_shared<Enum>(name, false, std::vector<std::shared_ptr<Literal>>{},
                                  std::vector<std::string>{});
}

std::shared_ptr<Group> makeGroup(std::string const& name, GroupParts const& parts) {
    // Only the name and the parts vary; "EXPORT" and true are the same for every test group.
    return std::make_shared<Group>(name, parts.category, "EXPORT", true, parts.enums, parts.options,
                                   parts.deprecations, parts.storages, parts.predicates,
                                   parts.transformations, parts.constraints);
}

} // namespace testSupport
