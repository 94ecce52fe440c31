#pragma once

#include "descrParser/Generation.hpp"
#include "descrParser/ManagedInstance.hpp"
#include "descrParser/NameIndex.hpp"
#include "descrParser/SearchAnswers.hpp"

#include <boost/filesystem/path.hpp>
#include <boost/optional.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Constraint;
class Deprecation;
class Enum;
class Feature;
class Option;
class PredicateDefinition;
class Transformation;
struct FeatureContainer;
struct Storage;

// A named group of options with their enums, storages and features, and the
// names of the C++ class generated for it. Registered by name for its whole
// lifetime, so that other groups and the generator can find it.
// Lifetimes: ask a group only while the groups it sees (`visibleGroups`,
// plain pointers) live; two live descriptions do not repeat a group name,
// since a name finds the earlier group. A group may be kept in static
// storage and destroyed at exit in any order.
class Group : public ::util::ManagedInstance<Group, std::string, ::util::OrderedMapTag> {
public:
    // Registers the group, gathers its features and gives every option that
    // names a storage, and has no type, the storage's type. Throws
    // std::out_of_range for a storage the group does not hold.
    Group(std::string const& name, boost::optional<std::string> const& category,
          std::string const& exportPrefix, bool shouldDisplayHelp,
          std::vector<std::shared_ptr<Enum>> const& enums,
          std::vector<std::shared_ptr<Option>> const& options,
          std::vector<std::shared_ptr<Deprecation>> const& deprecations,
          std::map<std::string, std::shared_ptr<Storage>> const& storages,
          std::vector<std::shared_ptr<PredicateDefinition>> const& predicates,
          std::vector<std::shared_ptr<Transformation>> const& transformations,
          std::vector<std::shared_ptr<Constraint>> const& constraints);
    virtual ~Group();

    // Base class of the generated class.
    virtual std::string const& superClass(bool factory) const;
    // Path stem of the generated header under `root`.
    virtual std::string getCppHeaderFullStem(boost::filesystem::path const& root) const;
    // Arguments of the generated class's base-class initialiser.
    virtual std::vector<std::string> superClassInit(bool factory) const;

    // The group registered under `name`. The first call creates the built-in
    // description; the first successful one connects and links it. Throws
    // std::out_of_range ("Instance not found") for an unknown name.
    static Group* getInstance(std::string const& name);
    static Registry const& allInstances();
    // Registered names, byte-wise ascending.
    static std::vector<std::string> allKeys();

    // Gives every enum this group as its declaring group.
    void connect() const;
    // Links every option: gives it "bool" when it has no type and resolves
    // its type.
    void link() const;
    // setFeatures(this) on every feature (T = Feature) or on every
    // transformation only (T = Transformation).
    template <class T> void plugFeatures() const;
    // Replaces the deprecations by the constraints and transformations they
    // expand into. An exception (a product's label whose condition cannot be
    // displayed) leaves the group as it was.
    void expandFeatures();
    // Adds the options (by primary name) and predicate definitions to
    // `container`; names met twice are reported and the first kept.
    void collectFeatures(FeatureContainer& container) const;
    // Rebuilds `features`: constraints, deprecations, options, predicate
    // definitions, transformations.
    void gather_features();
    // Appends `transformation` without plugging it; an exception leaves both
    // lists as they were.
    void add_transformation(std::shared_ptr<Transformation> const& transformation);
    void clearTransformations();

    // The first option (T = Option) or predicate definition
    // (T = PredicateDefinition) of this group whose whole name is `name`.
    template <class T> std::shared_ptr<T const> getFeature_impl(std::string const& name) const;
    // This group, then, when `recurse`, the visible groups depth first.
    template <class T>
    std::shared_ptr<T const> getFeature_recurse(std::string const& name, bool recurse) const;
    // As getFeature_recurse; a miss is reported on standard error.
    template <class T>
    std::shared_ptr<T const> getFeature(std::string const& name, bool recurse) const;

    // Generated C++ expression of the group's description object.
    std::string path() const;
    std::string fullyQualifiedName(generation::TargetLanguageEnum language) const;

    std::string name;
    boost::optional<std::string> category;
    boost::optional<std::string> headerDirectory;
    std::string exportPrefix;
    boost::optional<std::string> helpTitle;
    bool shouldDisplayHelp;
    bool isBuiltin = false;
    std::vector<Group*> visibleGroups;
    std::vector<std::shared_ptr<Enum>> enums;
    std::vector<std::shared_ptr<Feature>> features;
    std::vector<std::shared_ptr<Option>> options;
    std::vector<std::shared_ptr<Deprecation>> deprecations;
    std::vector<std::shared_ptr<PredicateDefinition>> predicates;
    std::vector<std::shared_ptr<Transformation>> transformations;
    std::vector<std::shared_ptr<Constraint>> constraints;
    std::map<std::string, std::shared_ptr<Storage>> storages;

private:
    // What getFeature_impl finds in the group's own list, and where, with
    // the query made once per search.
    template <class T> std::shared_ptr<T const> findOwn(NameIndex::Query const& query) const;
    template <class T> std::size_t locateOwn(NameIndex::Query const& query) const;
    template <class T> NameIndex& indexOf() const;
    template <class T> SearchAnswers& searchesOf() const;

    // Lookups of options and predicate definitions by whole name, kept for
    // the span of one set-up step.
    mutable NameIndex optionIndex;
    mutable NameIndex predicateIndex;
    // What the searches through the visible groups found, kept for the span
    // of one set-up step.
    mutable SearchAnswers optionSearches;
    mutable SearchAnswers predicateSearches;
    // The number of the last search through the visible groups that met
    // this group.
    mutable unsigned long searchMark = 0;
};

template <> void Group::plugFeatures<Feature>() const;
template <> void Group::plugFeatures<Transformation>() const;

template <>
std::shared_ptr<Option const> Group::getFeature_impl<Option>(std::string const& name) const;
template <> NameIndex& Group::indexOf<Option>() const;
template <> NameIndex& Group::indexOf<PredicateDefinition>() const;
template <> SearchAnswers& Group::searchesOf<Option>() const;
template <> SearchAnswers& Group::searchesOf<PredicateDefinition>() const;
template <>
std::shared_ptr<PredicateDefinition const>
Group::getFeature_impl<PredicateDefinition>(std::string const& name) const;

} // namespace veltran::options_codegen
