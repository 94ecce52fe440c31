#pragma once

#include "descrParser/Feature.hpp"
#include "descrParser/Generation.hpp"

#include <boost/optional.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class TypeRef;

// One command-line option of a group. Its name may list several names
// separated by ","; identifiers use the first, lookups the whole name.
class Option : public Feature, public generation::Root<Option> {
public:
    Option(std::string const& name, boost::optional<std::string> const& category,
           std::shared_ptr<TypeRef> const& type, boost::optional<std::string> const& defaultText,
           bool internal, bool hidden, boost::optional<std::string> const& multiOccurrencePolicy,
           bool calledProgName, bool extraFlag, boost::optional<std::string> const& storage,
           std::vector<std::string> const& synonyms,
           std::map<std::string, std::string> const& messageOverloads,
           boost::optional<std::string> const& stopAfterChecking,
           bool internalDebugForbidMasterAccess);

    std::string graphLabel() const override;
    std::vector<std::string> graphStyle() const override;
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;

    // The option's node identifier in the dependency graph.
    static std::string graphId(std::string const& name);

    // The own category, else the group's; empty when neither is known.
    std::string const& category() const;
    // The expression that reaches the option's attribute from code generated
    // for `context`: through the group's description object from another
    // group, the attribute itself from its own group (or while unplugged).
    std::string fullAttrPath(Group const* context, bool factory) const;
    std::string varName() const;

    std::string name;
    boost::optional<std::string> ownCategory;
    std::shared_ptr<TypeRef> type;
    boost::optional<std::string> defaultText;
    bool internal;
    bool hidden;
    boost::optional<std::string> multiOccurrencePolicy;
    bool calledProgName;
    bool extraFlag;
    boost::optional<std::string> stopAfterChecking;
    boost::optional<std::string> storage;
    std::vector<std::string> synonyms;
    std::map<std::string, std::string> messageOverloads;
    bool internalDebugForbidMasterAccess;
};

} // namespace veltran::options_codegen
