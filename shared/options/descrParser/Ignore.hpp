#pragma once

#include "descrParser/OptionTransformer.hpp"
#include "descrParser/Transformation.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Transformation.hpp"
#include "descrParser/io/WithPredicate.hpp"
#include "descrParser/registration/OptionFeature.hpp"
#include "descrParser/registration/OptionFeatureClassStub.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>

namespace veltran::options_codegen {

// Ignores an option of the group, or one value of it, under a condition;
// made from an `ignore` element of a group or of an option.
class Ignore : public TransformationWithPredicate, public OptionTransformer {
public:
    // Labels the transformation with the option and, when given, the
    // condition. Throws boost::bad_lexical_cast when the condition cannot be
    // displayed.
    Ignore(std::string const& optionName, boost::optional<std::string> const& value,
           std::shared_ptr<Predicate> predicate);

    // The group and the condition, then the option, in the own group only.
    void setFeatures(Group const* group) override;
    // The condition's dependencies, then the option.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // The condition's headers (C++ only), then the runtime class's header,
    // whatever the language.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    // Throws IncompleteElementError without a condition and
    // UnresolvedReferenceError while the option is not resolved.
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    boost::optional<std::string> value;
};

namespace io {

// The data of an `ignore` element of an option, which names no option: it
// applies to the enclosing one.
class Ignore_ODN_base : public WithPredicate, public Transformation {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation,
                   boost::optional<std::string> const& value);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
        boost::optional<std::string> value;
    };

    explicit Ignore_ODN_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> value;
};

// An `ignore` element of an option.
class Ignore_ODN : public registration::OptionFeature, public Ignore_ODN_base {
public:
    explicit Ignore_ODN(Attributes const& attributes);

    static registration::OptionFeatureClassStub_base const& getStub_impl();
};

} // namespace io
} // namespace veltran::options_codegen

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Ignore_ODN> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Ignore_ODN";
    static constexpr char const* tag = "ignore";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
