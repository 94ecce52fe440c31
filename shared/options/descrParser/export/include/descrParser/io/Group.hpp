/*
 * Models a whole option group in memory, as a tree of element classes plus the traits through
 * which the tree binder reaches their children. An element is made in two steps: the static
 * `createAttributes` turns a property tree node into an `Attributes` value, and the constructor
 * takes that value. Children are not part of `Attributes`, so they have to be added afterwards,
 * through the accessor structs. In the other direction, `dump` returns a new tree while
 * `dumpAttributes` writes into a node it is given. Child elements are held by shared pointers, so
 * a copied element refers to the same children.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Option.hpp"
#include "descrParser/io/PredicateDefinition.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// A `mapping` element of a deprecation: an old value and its new value.
class ValueMapping {
public:
    struct Attributes {
        // Both parameters have the same type, so swapping them still compiles and reverses the
        // mapping: the old value must come first.
        Attributes(std::string const& oldValue, std::string const& newValue);

        std::string oldValue;
        std::string newValue;
    };

    explicit ValueMapping(Attributes const& attributes);

    // Static because it runs before the object exists. The node is taken by non-const reference,
    // so a caller must be prepared for it to be changed.
    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string oldValue;
    std::string newValue;
};

// A `deprecation` element of a group.
class Deprecation : public WithPredicate {
public:
    // The condition's attributes are nested here rather than repeated field by field, because they
    // belong to the WithPredicate base, which has its own attribute type.
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   boost::optional<std::string> const& abandoned,
                   boost::optional<std::string> const& defaultValue, unsigned short level,
                   std::string const& options, boost::optional<std::string> const& substitute);

        WithPredicate_base::Attributes condition;
        boost::optional<std::string> abandoned;
        boost::optional<std::string> defaultValue;
        unsigned short level;
        std::string options;
        boost::optional<std::string> substitute;
    };

    explicit Deprecation(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> abandoned;
    boost::optional<std::string> defaultValue;
    // Mandatory, unlike the optional fields around it. A larger integer is reduced without an
    // error when converted: with a 16-bit unsigned short, 65537 becomes 1.
    unsigned short level;
    std::string options;
    boost::optional<std::string> substitute;
    // Mappings are children and so have no place in `Attributes`; they are added through
    // Deprecation_mapping. A vector does not reject duplicates, so two entries with the same old
    // value can both be present.
    std::vector<std::shared_ptr<ValueMapping>> mappings;
};

// Gives generic code a way to the `mappings` field without knowing its name. Both overloads return
// the vector itself, so an element appended through the mutable one is stored in the deprecation.
struct Deprecation_mapping {
    static std::string const& name();
    static std::vector<std::shared_ptr<ValueMapping>>& get(Deprecation& owner) {
        return owner.mappings;
    }
    static std::vector<std::shared_ptr<ValueMapping>> const& get(Deprecation const& owner) {
        return owner.mappings;
    }
};

// A `literal` element: one value of an enum.
class Literal {
public:
    struct Attributes {
        Attributes(std::string const& value, boost::optional<std::string> const& codeLiteral,
                   boost::optional<bool> const& unofficial);

        std::string value;
        boost::optional<std::string> codeLiteral;
        boost::optional<bool> unofficial;
    };

    explicit Literal(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string value;
    boost::optional<std::string> codeLiteral;
    // Has three states: absent, false and true. A plain `if (unofficial)` asks whether a value is
    // present and also succeeds for a stored false, so the value has to be dereferenced or read
    // with a default.
    boost::optional<bool> unofficial;
    // These are plain strings rather than shared elements, so each copy of a literal has its own
    // list.
    std::vector<std::string> alternativeStrings;
    std::vector<std::string> comments;
};

struct Literal_alternativeString {
    static std::string const& name();
    static std::vector<std::string>& get(Literal& owner) { return owner.alternativeStrings; }
    static std::vector<std::string> const& get(Literal const& owner) {
        return owner.alternativeStrings;
    }
};

struct Literal_comment {
    static std::string const& name();
    static std::vector<std::string>& get(Literal& owner) { return owner.comments; }
    static std::vector<std::string> const& get(Literal const& owner) { return owner.comments; }
};

// An `enum` element of a group.
class Enum {
public:
    struct Attributes {
        Attributes(std::string const& name, boost::optional<bool> const& caseSensitive,
                   boost::optional<std::string> const& codegenLiteralPrefix);

        std::string name;
        boost::optional<bool> caseSensitive;
        boost::optional<std::string> codegenLiteralPrefix;
    };

    explicit Enum(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    boost::optional<bool> caseSensitive;
    boost::optional<std::string> codegenLiteralPrefix;
    // Changing a literal through one copy of the enum shows in the other copy, while adding a
    // literal to this vector does not.
    std::vector<std::shared_ptr<Literal>> literals;
    std::vector<std::string> comments;
};

struct Enum_literal {
    static std::string const& name();
    static std::vector<std::shared_ptr<Literal>>& get(Enum& owner) { return owner.literals; }
    static std::vector<std::shared_ptr<Literal>> const& get(Enum const& owner) {
        return owner.literals;
    }
};

struct Enum_comment {
    static std::string const& name();
    static std::vector<std::string>& get(Enum& owner) { return owner.comments; }
    static std::vector<std::string> const& get(Enum const& owner) { return owner.comments; }
};

// A `storage` element of a group.
class Storage {
public:
    struct Attributes {
        // Explicit, because with a single string parameter a std::string would otherwise convert
        // silently to attributes.
        explicit Attributes(std::string const& name);

        std::string name;
    };

    explicit Storage(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
};

// A `dependency` element of a group: the name of a group it sees.
class Dependency {
public:
    struct Attributes {
        explicit Attributes(std::string const& name);

        std::string name;
    };

    explicit Dependency(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // Only the name is stored, not a pointer to the group, so nothing in this type ties it to a
    // group that exists.
    std::string name;
};

// Declared ahead because of a cycle: `MemberAccessors` in Group_base names these types, while
// their inline `get` bodies need the complete Group_base. Defining them before the class would not
// compile.
struct Group_base_dependency;
struct Group_base_deprecation;
struct Group_base_enum;
struct Group_base_option;
struct Group_base_predicate;
struct Group_base_storage;

// The data of a `group` element.
class Group_base {
public:
    struct Attributes {
        Attributes(std::string const& name, boost::optional<std::string> const& category,
                   std::string const& exportPrefix, boost::optional<std::string> const& helpTitle,
                   boost::optional<bool> const& shouldDisplayHelp);

        std::string name;
        boost::optional<std::string> category;
        std::string exportPrefix;
        boost::optional<std::string> helpTitle;
        boost::optional<bool> shouldDisplayHelp;
    };

    using MemberAccessors =
        treeBinder::MemberList<Group_base_dependency, Group_base_deprecation, Group_base_enum,
                               Group_base_option, Group_base_predicate, Group_base_storage>;

    explicit Group_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    // The attributes and members, options with their features, but without the
    // group features.
    boost::property_tree::ptree dump() const;

    std::string name;
    boost::optional<std::string> category;
    std::string exportPrefix;
    boost::optional<std::string> helpTitle;
    boost::optional<bool> shouldDisplayHelp;
    // Each kind of child has its own vector, so order is kept within a kind but not between kinds.
    // For a dependency, an enum and a second dependency, this vector has two entries and nothing
    // records that the enum stood between them.
    std::vector<std::shared_ptr<Dependency>> dependencies;
    std::vector<std::shared_ptr<Deprecation>> deprecations;
    std::vector<std::shared_ptr<Enum>> enums;
    std::vector<std::shared_ptr<Option>> options;
    std::vector<std::shared_ptr<PredicateDefinition>> predicates;
    std::vector<std::shared_ptr<Storage>> storages;
};

// The accessors take a Group_base, so they also work on a Group, whose traits reuse the same
// member list.
struct Group_base_dependency {
    static std::string const& name();
    static std::vector<std::shared_ptr<Dependency>>& get(Group_base& owner) {
        return owner.dependencies;
    }
    static std::vector<std::shared_ptr<Dependency>> const& get(Group_base const& owner) {
        return owner.dependencies;
    }
};

struct Group_base_deprecation {
    static std::string const& name();
    static std::vector<std::shared_ptr<Deprecation>>& get(Group_base& owner) {
        return owner.deprecations;
    }
    static std::vector<std::shared_ptr<Deprecation>> const& get(Group_base const& owner) {
        return owner.deprecations;
    }
};

struct Group_base_enum {
    static std::string const& name();
    static std::vector<std::shared_ptr<Enum>>& get(Group_base& owner) { return owner.enums; }
    static std::vector<std::shared_ptr<Enum>> const& get(Group_base const& owner) {
        return owner.enums;
    }
};

struct Group_base_option {
    static std::string const& name();
    static std::vector<std::shared_ptr<Option>>& get(Group_base& owner) { return owner.options; }
    static std::vector<std::shared_ptr<Option>> const& get(Group_base const& owner) {
        return owner.options;
    }
};

struct Group_base_predicate {
    static std::string const& name();
    static std::vector<std::shared_ptr<PredicateDefinition>>& get(Group_base& owner) {
        return owner.predicates;
    }
    static std::vector<std::shared_ptr<PredicateDefinition>> const& get(Group_base const& owner) {
        return owner.predicates;
    }
};

struct Group_base_storage {
    static std::string const& name();
    static std::vector<std::shared_ptr<Storage>>& get(Group_base& owner) { return owner.storages; }
    static std::vector<std::shared_ptr<Storage>> const& get(Group_base const& owner) {
        return owner.storages;
    }
};

// A `group` element: its data and its group features, in document order.
class Group : public Group_base {
public:
    using Group_base::Group_base;

    // Lives in Group rather than Group_base, so code that holds only a Group_base reference cannot
    // reach the features. The entries are of mixed classes, such as Ignore and IgnoreDefault1, and
    // each answers `getStub` for its own class.
    std::vector<std::shared_ptr<registration::GroupFeature>> derivedChildren;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::ValueMapping> : ElementTraitsDefaults {
    // The string repeats the qualified class name by hand. The compiler does not compare the two,
    // so renaming or moving the class means changing the string as well.
    static constexpr char const* className = "veltran::options_codegen::io::ValueMapping";
};

// Two sorts of children meet here: predicates, which belong to the condition inherited from
// WithPredicate, and mappings, which go through the accessor.
template <>
struct ElementTraits<veltran::options_codegen::io::Deprecation> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Deprecation";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
    using Members = MemberList<veltran::options_codegen::io::Deprecation_mapping>;
};

template <> struct ElementTraits<veltran::options_codegen::io::Literal> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Literal";
    using Members = MemberList<veltran::options_codegen::io::Literal_alternativeString,
                               veltran::options_codegen::io::Literal_comment>;
};

template <> struct ElementTraits<veltran::options_codegen::io::Enum> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Enum";
    using Members = MemberList<veltran::options_codegen::io::Enum_literal,
                               veltran::options_codegen::io::Enum_comment>;
};

template <> struct ElementTraits<veltran::options_codegen::io::Storage> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Storage";
};

template <> struct ElementTraits<veltran::options_codegen::io::Dependency> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Dependency";
};

// The specialization is for Group, but the member list comes from Group_base, where the listed
// fields live.
template <> struct ElementTraits<veltran::options_codegen::io::Group> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Group";
    using Families = FamilyList<veltran::options_codegen::registration::GroupFeatureFamily>;
    using Members = veltran::options_codegen::io::Group_base::MemberAccessors;
    // Puts the group features after the ordinary members. Deprecation also has both sorts of
    // children but leaves this setting to ElementTraitsDefaults.
    static constexpr bool familiesAfterMembers = true;
};

} // namespace treeBinder
