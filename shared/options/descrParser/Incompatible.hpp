#pragma once

// The incompatibility of an option with a list of other options, each
// optionally restricted to some of its values, and the group-level
// `incompatible` element it is built from, with its `option` children.

#include "descrParser/Constraint.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/factory/Build.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

// One option listed by an incompatibility, with the values it is restricted
// to (none: all of them).
struct OptionForIncompatible : OptionObserver {
    OptionForIncompatible(std::string const& optionName, std::vector<std::string> const& domain);

    std::vector<std::string> domain;
};

// Generated code registers the runtime's incompatible for the option, under
// the condition when there is one, with each listed option.
class Incompatible : public ConstraintWithPredicate, public OptionObserver {
public:
    // Label "Incompatible:", the option name, "\n" (backslash and n) and the
    // listed names joined by ", ", then the condition's part when there is a
    // condition. Throws IncompleteElementError for an empty list entry.
    Incompatible(std::string const& option, std::shared_ptr<Predicate> predicate,
                 std::vector<std::shared_ptr<OptionForIncompatible>> const& options);

    // Plugs the condition, then resolves the own option and each listed one
    // in the group and the groups it sees.
    void setFeatures(Group const* group) override;
    // The own option, then each listed one; the condition adds nothing.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // Needs the own option and every listed one resolved.
    std::ostream& generateAdd(std::ostream& out) const override;
    std::string const& className() const override;

    // The listed options in document order.
    std::vector<std::shared_ptr<OptionForIncompatible>> const options;
};

namespace io {

// An `option` child of an `incompatible` element.
class OptionForIncompatible {
public:
    struct Attributes {
        Attributes(boost::optional<std::string> const& domain, std::string const& name);

        boost::optional<std::string> domain;
        std::string name;
    };

    explicit OptionForIncompatible(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> domain;
    std::string name;
};

struct Incompatible_base_option;

// The data of an `incompatible` element.
class Incompatible_base : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition, std::string const& name);

        WithPredicate_base::Attributes condition;
        std::string name;
    };

    using MemberAccessors = treeBinder::MemberList<Incompatible_base_option>;

    explicit Incompatible_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;

    std::string name;
    std::vector<std::shared_ptr<OptionForIncompatible>> options;
};

struct Incompatible_base_option {
    static std::string const& name();
    static std::vector<std::shared_ptr<OptionForIncompatible>>& get(Incompatible_base& owner) {
        return owner.options;
    }
    static std::vector<std::shared_ptr<OptionForIncompatible>> const&
    get(Incompatible_base const& owner) {
        return owner.options;
    }
};

// An `incompatible` element under a group.
class Incompatible : public registration::GroupFeature, public Incompatible_base {
public:
    using Incompatible_base::Incompatible_base;

    boost::property_tree::ptree dump() const;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace io

namespace factory {

template <> struct BusinessClass<io::OptionForIncompatible> { using type = OptionForIncompatible; };
template <> struct BusinessClass<io::Incompatible> { using type = Incompatible; };

// Unresolved, with the values of the `domain` attribute when it has one.
template <>
std::shared_ptr<OptionForIncompatible>
build<io::OptionForIncompatible>(io::OptionForIncompatible const& node);
// The `option` children in order, then the condition when the element has
// one.
template <> std::shared_ptr<Incompatible> build<io::Incompatible>(io::Incompatible const& node);

} // namespace factory
} // namespace veltran::options_codegen

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::OptionForIncompatible> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::OptionForIncompatible";
};

template <>
struct ElementTraits<veltran::options_codegen::io::Incompatible> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Incompatible";
    static constexpr char const* tag = "incompatible";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
    using Members = veltran::options_codegen::io::Incompatible_base::MemberAccessors;
};

} // namespace treeBinder
