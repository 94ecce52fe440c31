#include "descrParser/Option.hpp"

#include "descrParser/GenerationConfig.hpp"
#include "descrParser/Group.hpp"
#include "descrParser/Names.hpp"

namespace veltran::options_codegen {

Option::Option(std::string const& name, boost::optional<std::string> const& category,
               std::shared_ptr<TypeRef> const& type,
               boost::optional<std::string> const& defaultText, bool internal, bool hidden,
               boost::optional<std::string> const& multiOccurrencePolicy, bool calledProgName,
               bool extraFlag, boost::optional<std::string> const& storage,
               std::vector<std::string> const& synonyms,
               std::map<std::string, std::string> const& messageOverloads,
               boost::optional<std::string> const& stopAfterChecking,
               bool internalDebugForbidMasterAccess)
    : Feature(graphId(name)), name(name), ownCategory(category), type(type),
      defaultText(defaultText), internal(internal), hidden(hidden),
      multiOccurrencePolicy(multiOccurrencePolicy), calledProgName(calledProgName),
      extraFlag(extraFlag), stopAfterChecking(stopAfterChecking), storage(storage),
      synonyms(synonyms), messageOverloads(messageOverloads),
      internalDebugForbidMasterAccess(internalDebugForbidMasterAccess) {}

std::string Option::graphLabel() const {
    return graphId(name);
}

std::vector<std::string> Option::graphStyle() const {
    return {};
}

void Option::graphDependencies(std::vector<std::shared_ptr<Feature const>>&) const {}

std::string Option::graphId(std::string const& name) {
    return "-" + name;
}

std::string const& Option::category() const {
    static std::string const none;
    if (ownCategory) {
        return *ownCategory;
    }
    if (group && group->category) {
        return *group->category;
    }
    return none;
}

std::string Option::fullAttrPath(Group const* context, bool factory) const {
    if (group && group != context) {
        auto const accessor = factory ? GenerationConfig::factoryAccessorName(*this)
                                      : GenerationConfig::descriptionAccessorName(*this);
        return group->path() + "." + accessor + "()";
    }
    return factory ? GenerationConfig::factoryAttributeName(*this)
                   : GenerationConfig::descriptionAttributeName(*this);
}

std::string Option::varName() const {
    return toVarName(name);
}

} // namespace veltran::options_codegen
