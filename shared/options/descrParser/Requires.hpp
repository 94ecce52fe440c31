#pragma once

// The requirement that ties an option to a condition, and the `requires`
// elements it is built from, under a group (naming the option) and under an
// option (about the enclosing one).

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

#include <boost/property_tree/ptree.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

// Generated code registers a RequiresConstraint for the option and the
// condition.
class Requires : public ConstraintWithPredicate, public OptionObserver {
public:
    // Label "Requires:" and the option name, then the condition's part.
    Requires(std::string const& option, std::shared_ptr<Predicate> predicate);

    // Plugs the condition, then resolves the option in the group and the
    // groups it sees.
    void setFeatures(Group const* group) override;
    // The condition's dependencies, then the option.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // Needs the option resolved and a condition.
    std::ostream& generateAdd(std::ostream& out) const override;
    std::string const& className() const override;
};

namespace io {

// The data of a group-level `requires` element.
class Requires_base : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition, std::string const& name);

        WithPredicate_base::Attributes condition;
        std::string name;
    };

    explicit Requires_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;

    std::string name;
};

// A `requires` element under a group.
class Requires : public registration::GroupFeature, public Requires_base {
public:
    using Requires_base::Requires_base;

    boost::property_tree::ptree dump() const;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

// A `requires` element under an option: only its condition.
class Requires_ODN : public registration::OptionFeature, public WithPredicate {
public:
    using Attributes = WithPredicate_base::Attributes;

    explicit Requires_ODN(Attributes const& attributes);

    boost::property_tree::ptree dump() const;

    static registration::OptionFeatureClassStub_base const& getStub_impl();
};

} // namespace io

namespace factory {

template <> struct BusinessClass<io::Requires> { using type = Requires; };
template <> struct BusinessClass<ODNwrap<io::Requires_ODN>> { using type = Requires; };

// About the option of the `name` attribute. Throws IncompleteElementError when
// the element has no condition.
template <> std::shared_ptr<Requires> build<io::Requires>(io::Requires const& node);
// About the enclosing option. Throws IncompleteElementError when the element
// has no condition.
template <>
std::shared_ptr<Requires> build<ODNwrap<io::Requires_ODN>>(ODNwrap<io::Requires_ODN> const& wrap);

} // namespace factory
} // namespace veltran::options_codegen

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Requires> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Requires";
    static constexpr char const* tag = "requires";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

template <>
struct ElementTraits<veltran::options_codegen::io::Requires_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Requires_ODN";
    static constexpr char const* tag = "requires";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
