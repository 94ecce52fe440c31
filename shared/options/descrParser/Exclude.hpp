#pragma once

// The exclusion of an option, or of some of its values, under a condition,
// and the `excludedBy` elements it is built from, under a group (naming the
// option) and under an option (about the enclosing one).

#include "descrParser/Constraint.hpp"
#include "descrParser/OptionObserver.hpp"
#include "descrParser/factory/Build.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/OptionFeature.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

// Generated code registers an ExcludeConstraint for the option, restricted to
// the values of its domain when it has one, under the condition.
class Exclude : public ConstraintWithPredicate, public OptionObserver {
public:
    // Label "Exclude:", the option name, "\n" (backslash and n) and the values
    // joined by ", ", then the condition's part.
    Exclude(std::string const& option, std::vector<std::string> const& domains,
            std::shared_ptr<Predicate> predicate);
    // Label "Exclude:" and the option name, then the condition's part.
    Exclude(std::string const& option, std::shared_ptr<Predicate> predicate);

    // Plugs the condition, then resolves the option in the group and the
    // groups it sees.
    void setFeatures(Group const* group) override;
    // The condition's dependencies, then the option.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // Needs the option resolved and a condition.
    std::ostream& generateAdd(std::ostream& out) const override;
    std::string const& className() const override;

    // The values of the domain in their order; empty without a domain.
    std::vector<std::string> const domains;
};

namespace io {

// The data of a group-level `excludedBy` element.
class Exclude_base : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition, std::string const& name,
                   boost::optional<std::string> const& domain);

        WithPredicate_base::Attributes condition;
        std::string name;
        boost::optional<std::string> domain;
    };

    explicit Exclude_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;

    std::string name;
    boost::optional<std::string> domain;
};

// An `excludedBy` element under a group.
class Exclude : public registration::GroupFeature, public Exclude_base {
public:
    using Exclude_base::Exclude_base;

    boost::property_tree::ptree dump() const;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

// The data of an option-level `excludedBy` element.
class Exclude_ODN_base : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   boost::optional<std::string> const& domain);

        WithPredicate_base::Attributes condition;
        boost::optional<std::string> domain;
    };

    explicit Exclude_ODN_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;

    boost::optional<std::string> domain;
};

// An `excludedBy` element under an option.
class Exclude_ODN : public registration::OptionFeature, public Exclude_ODN_base {
public:
    explicit Exclude_ODN(Attributes const& attributes);

    boost::property_tree::ptree dump() const;

    static registration::OptionFeatureClassStub_base const& getStub_impl();
};

} // namespace io

namespace factory {

template <> struct BusinessClass<io::Exclude> { using type = Exclude; };
template <> struct BusinessClass<ODNwrap<io::Exclude_ODN>> { using type = Exclude; };

// About the option of the `name` attribute. Throws IncompleteElementError when
// the element has no condition.
template <> std::shared_ptr<Exclude> build<io::Exclude>(io::Exclude const& node);
// About the enclosing option. Throws IncompleteElementError when the element
// has no condition.
template <>
std::shared_ptr<Exclude> build<ODNwrap<io::Exclude_ODN>>(ODNwrap<io::Exclude_ODN> const& wrap);

} // namespace factory
} // namespace veltran::options_codegen

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Exclude> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Exclude";
    static constexpr char const* tag = "excludedBy";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

template <>
struct ElementTraits<veltran::options_codegen::io::Exclude_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Exclude_ODN";
    static constexpr char const* tag = "excludedBy";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
