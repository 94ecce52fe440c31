#pragma once

#include "descrParser/Constraint.hpp"
#include "descrParser/factory/Build.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen {

class Option;

namespace io {

// The data of a `mutuallyIncompatible` element: the comma-separated names of
// the options, and an optional condition.
class MutuallyIncompatible_base : public WithPredicate {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition, std::string const& names);

        WithPredicate_base::Attributes condition;
        std::string names;
    };

    explicit MutuallyIncompatible_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string names;
};

// A `mutuallyIncompatible` element of a group.
class MutuallyIncompatible : public registration::GroupFeature, public MutuallyIncompatible_base {
public:
    using MutuallyIncompatible_base::MutuallyIncompatible_base;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace io

// No two of the named options may be given together, under an optional
// condition.
class MutuallyIncompatible : public ConstraintWithPredicate {
public:
    // The label is "MutuallyIncompatible:" and the names joined by ",", with
    // the condition's text when there is one.
    MutuallyIncompatible(std::vector<std::string> const& names,
                         std::shared_ptr<Predicate> const& predicate);

    // The condition, then every name in the group and the groups it sees;
    // misses are reported and leave their entries empty.
    void setFeatures(Group const* group) override;
    // The entries of `options` in order, empty ones included; the condition
    // adds none.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // Looks every name up again from the group (a miss is reported again).
    // Throws UnresolvedReferenceError for a name that does not resolve.
    std::ostream& generateAdd(std::ostream& out) const override;
    std::string const& className() const override;

    std::vector<std::string> const names;
    // One entry per name, at its position; empty until resolved.
    std::vector<std::shared_ptr<Option const>> options;
};

namespace factory {

template <> struct BusinessClass<io::MutuallyIncompatible> { using type = MutuallyIncompatible; };

// The names are the `names` text split at every ","; the condition is the
// first entry of the element's condition list, if any.
template <>
std::shared_ptr<MutuallyIncompatible>
build<io::MutuallyIncompatible>(io::MutuallyIncompatible const& node);

} // namespace factory
} // namespace veltran::options_codegen

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::MutuallyIncompatible> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::MutuallyIncompatible";
    static constexpr char const* tag = "mutuallyIncompatible";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
