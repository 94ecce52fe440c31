#pragma once

#include "descrParser/Feature.hpp"
#include "descrParser/Generation.hpp"

#include <boost/optional.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Option;
class Type;
class TypeRef;

namespace generation {

template <> struct Data<Cpp, Option> {};
template <> struct Data<Sml, Option> {};

// The type texts of an option are those of its type reference.
template <> class Stub_impl<Cpp, Option, Option> {
public:
    std::string qualifiedTypeName(Option const& option, Data<Cpp, Option> const& data) const;
};

template <> class Stub_impl<Sml, Option, Option> {
public:
    std::string qualifiedTypeName(Option const& option, Data<Sml, Option> const& data,
                                  unsigned int flags) const;
};

} // namespace generation

// One command-line option of a group. Its name may list several names
// separated by ","; identifiers use the first, lookups the whole name.
// Lifetimes: ask an option only while its description's groups live (its
// `group` and the groups it is reached from are plain pointers); it may be
// kept in static storage and destroyed at exit in any order.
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
    generation::StubPair<Option> const& generationStub() const override;

    // The option's node identifier in the dependency graph.
    static std::string graphId(std::string const& name);

    // The own category, else the group's; empty when neither is known.
    std::string const& category() const;
    // The expression that reaches the option's attribute from code generated
    // for `context`: through the group's description object from another
    // group, the attribute itself from its own group (or while unplugged).
    std::string fullAttrPath(Group const* context, bool factory) const;
    std::string varName() const;

    // Gives an option without type the type "bool", then resolves the type.
    void link();
    // Whether generated code treats the option as optional in `language`.
    // Throws UnresolvedReferenceError when that depends on a type that did
    // not resolve.
    bool optional(generation::TargetLanguageEnum language) const;
    // Standard ML text of the default. Throws UnresolvedReferenceError while
    // the type is not resolved, IncompleteElementError when there is neither
    // a default nor a reason to write "NONE".
    std::string defaultValue() const;
    // The resolved value type; throws UnresolvedReferenceError without one.
    Type const& resolvedType() const;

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
