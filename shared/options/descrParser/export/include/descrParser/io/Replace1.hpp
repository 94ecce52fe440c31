/*
 * Describes the replacement of old options by new ones, with an optional condition, an optional
 * phase and optional value details. Replace1_base joins the data of WithPredicate and
 * Transformation with two option lists kept as plain text, and Replace1 adds the group feature
 * interface. The option lists are split at commas only when the factory builds the model.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Transformation.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// A `valueSpec` element of a `replace1`: the old value replaced by the new
// value, among all old and all new values.
class Replace1ValueSpec {
public:
    // Carries the single old and new value only. The two full value lists are child elements and
    // do not pass through the constructor.
    struct Attributes {
        Attributes(std::string const& oldValues, std::string const& newValues);

        std::string oldValues;
        std::string newValues;
    };

    explicit Replace1ValueSpec(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // The names are plural, but the factory hands each of these texts to the model as it stands,
    // without splitting it at commas.
    std::string oldValues;
    std::string newValues;
    // The factory copies each full list into a std::set, so order and repetition do not reach the
    // model: the entries b, a, b arrive as a, b.
    std::vector<std::string> allOldValues;
    std::vector<std::string> allNewValues;
};

// Both full lists have the same type and the same owner, so a separate accessor struct with its
// own name() keeps them apart.
struct Replace1ValueSpec_allOldValues {
    static std::string const& name();
    static std::vector<std::string>& get(Replace1ValueSpec& owner) { return owner.allOldValues; }
    static std::vector<std::string> const& get(Replace1ValueSpec const& owner) {
        return owner.allOldValues;
    }
};

struct Replace1ValueSpec_allNewValues {
    static std::string const& name();
    static std::vector<std::string>& get(Replace1ValueSpec& owner) { return owner.allNewValues; }
    static std::vector<std::string> const& get(Replace1ValueSpec const& owner) {
        return owner.allNewValues;
    }
};

// The data of a `replace1` element: deprecated options replaced by new ones,
// optionally with `valueSpec` children naming the values replaced.
class Replace1_base : public WithPredicate, public Transformation {
public:
    // Collects the attributes of both bases beside the element's own, so that one argument is
    // enough to construct the whole object.
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation, std::string const& oldOptions,
                   std::string const& newOptions);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
        std::string oldOptions;
        std::string newOptions;
    };

    explicit Replace1_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    // The attributes, the predicate children, then the `valueSpec` children.
    boost::property_tree::ptree dump() const;

    // Comma-separated option names: the text `a,b` becomes the two entries a and b in the factory.
    std::string oldOptions;
    std::string newOptions;
    // An empty list is valid and makes the factory use the model constructor without values.
    // Otherwise the first entry supplies the values, and a null pointer there raises
    // IncompleteElementError.
    std::vector<std::shared_ptr<Replace1ValueSpec>> valueSpecs;
};

struct Replace1_base_valueSpec {
    static std::string const& name();
    static std::vector<std::shared_ptr<Replace1ValueSpec>>& get(Replace1_base& owner) {
        return owner.valueSpecs;
    }
    static std::vector<std::shared_ptr<Replace1ValueSpec>> const& get(Replace1_base const& owner) {
        return owner.valueSpecs;
    }
};

// A `replace1` element under a group.
class Replace1 : public registration::GroupFeature, public Replace1_base {
public:
    using Replace1_base::Replace1_base;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::Replace1ValueSpec> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Replace1ValueSpec";
    using Members = MemberList<veltran::options_codegen::io::Replace1ValueSpec_allOldValues,
                               veltran::options_codegen::io::Replace1ValueSpec_allNewValues>;
};

// The accessor takes a Replace1_base, to which a Replace1 converts, so it needs no version for the
// derived class. The predicate family is listed because the condition may also be given as child
// elements.
template <> struct ElementTraits<veltran::options_codegen::io::Replace1> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Replace1";
    static constexpr char const* tag = "replace1";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
    using Members = MemberList<veltran::options_codegen::io::Replace1_base_valueSpec>;
};

} // namespace treeBinder
