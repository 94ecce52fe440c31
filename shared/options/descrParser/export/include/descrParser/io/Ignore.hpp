/*
 * Represents a group feature that ignores an option, or one value of it, under a condition. Its
 * attributes come from three sources, the condition, the transformation and the element itself,
 * and are gathered in one structure so that a single constructor argument can supply both bases.
 * Predicates below the element are children, not attributes, and belong to the family named in the
 * traits.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Transformation.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of an `ignore` element of a group: the option named and the value
// to ignore, if only one is.
class Ignore_base : public WithPredicate, public Transformation {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation, std::string const& name,
                   boost::optional<std::string> const& value);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
        std::string name;
        boost::optional<std::string> value;
    };

    explicit Ignore_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    // Presence decides the scope: a value that is present, even as an empty string, is not the
    // same as an absent one.
    boost::optional<std::string> value;
};

// An `ignore` element of a group.
class Ignore : public registration::GroupFeature, public Ignore_base {
public:
    using Ignore_base::Ignore_base;

    // Can be called without an Ignore object, whereas `getStub` answers for an object held as a
    // GroupFeature.
    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Ignore> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Ignore";
    static constexpr char const* tag = "ignore";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
