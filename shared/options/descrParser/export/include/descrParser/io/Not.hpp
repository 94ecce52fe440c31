/*
 * Represents a negation whose operand is a child predicate, kept in the condition inherited from
 * WithPredicate. It has no fields of its own, which is why its attribute type is simply that of
 * the condition.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>

namespace veltran::options_codegen::io {

// A `not` predicate element: the negation of the first entry of its condition.
class Not : public Predicate, public WithPredicate {
public:
    using Attributes = WithPredicate_base::Attributes;

    // Takes the condition's attributes only; the predicate to negate is a child and has to be
    // added after construction.
    explicit Not(Attributes const& attributes);

    boost::property_tree::ptree dump() const;

    static registration::PredicateClassStub_base const& getStub_impl();
    registration::PredicateClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Not> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Not";
    static constexpr char const* tag = "not";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
