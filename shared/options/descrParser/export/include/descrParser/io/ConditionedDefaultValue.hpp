/*
 * Declares the element that gives a named option a default value under a condition, and tells the
 * tree binder how to read it. The base class holds the data and its conversion from and to a
 * property tree, while the derived class adds the role of a group feature and its stub.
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

// The data of a `conditionedDefaultValue` element of a group: the option
// named, the value it defaults to under the condition, and two flags.
class ConditionedDefaultValue_base : public WithPredicate, public Transformation {
public:
    // Gathers the attributes of both bases and of the element itself, so that one argument is
    // enough to construct the whole object.
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation, std::string const& name,
                   std::string const& value, boost::optional<bool> const& forceBeforeStop,
                   boost::optional<bool> const& displayMessage);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
        std::string name;
        std::string value;
        // Absent, false and true are three distinct states. Testing the optional itself only tells
        // whether a value is set, so a stored false passes such a test; dereference it to get the
        // flag.
        boost::optional<bool> forceBeforeStop;
        boost::optional<bool> displayMessage;
    };

    explicit ConditionedDefaultValue_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    std::string value;
    boost::optional<bool> forceBeforeStop;
    boost::optional<bool> displayMessage;
};

// A `conditionedDefaultValue` element of a group.
class ConditionedDefaultValue : public registration::GroupFeature,
                                public ConditionedDefaultValue_base {
public:
    using ConditionedDefaultValue_base::ConditionedDefaultValue_base;

    // Static, so the stub can be had without an object; the virtual getStub serves callers that
    // hold only a GroupFeature.
    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

// Must be declared before anything instantiates the traits for this class. Only predicates are
// listed as a child family, unlike `compute`, which also takes actions.
template <>
struct ElementTraits<veltran::options_codegen::io::ConditionedDefaultValue>
    : ElementTraitsDefaults {
    static constexpr char const* className =
        "veltran::options_codegen::io::ConditionedDefaultValue";
    static constexpr char const* tag = "conditionedDefaultValue";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
