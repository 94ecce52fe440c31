#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Transformation.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/ActionClassStub.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>

namespace veltran::options_codegen::io {

// The data of a `compute` element: its condition and its phase.
class Computation_base : public WithPredicate, public Transformation {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
    };

    explicit Computation_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    // The attributes and the predicate children, without the actions.
    boost::property_tree::ptree dump() const;
};

// The data of a `compute` element with its actions, in document order.
class ActionOwner : public AttributeDerivedOwner<ActionOwner, Computation_base,
                                                 registration::ActionClassStub_base> {
public:
    using AttributeDerivedOwner::AttributeDerivedOwner;
};

// A `compute` element of a group.
class Computation : public registration::GroupFeature, public ActionOwner {
public:
    using ActionOwner::ActionOwner;

    // The attributes, the predicate children, then the actions.
    boost::property_tree::ptree dump() const;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::Computation> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Computation";
    static constexpr char const* tag = "compute";
    // Predicates first, then actions, each family in document order.
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily,
                                veltran::options_codegen::registration::ActionFamily>;
};

} // namespace treeBinder
