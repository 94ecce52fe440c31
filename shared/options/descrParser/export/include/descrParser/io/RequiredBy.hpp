/*
 * Describes an option feature whose content is a condition and nothing else. Attributes and data
 * are those of WithPredicate, and the class adds the option feature interface and a stub. It
 * stores no option name, so that has to come from the enclosing option.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/OptionFeature.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>

namespace veltran::options_codegen::io {

// A `requiredBy` element, which stands only under an option: its condition.
class RequiredBy_ODN : public registration::OptionFeature, public WithPredicate {
public:
    using Attributes = WithPredicate_base::Attributes;

    explicit RequiredBy_ODN(Attributes const& attributes);

    // Hides the dump of WithPredicate_base, which cannot see the predicate children, as these are
    // stored in a class derived from it.
    boost::property_tree::ptree dump() const;

    static registration::OptionFeatureClassStub_base const& getStub_impl();
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::RequiredBy_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::RequiredBy_ODN";
    static constexpr char const* tag = "requiredBy";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
