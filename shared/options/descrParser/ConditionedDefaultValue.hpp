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

// Gives an option of the group a default value under a condition; made from
// a `conditionedDefaultValue` element of a group or of an option.
class ConditionedDefaultValue : public TransformationWithPredicate, public OptionTransformer {
public:
    // Labels the transformation with the option, the value and, when given,
    // the condition. Throws boost::bad_lexical_cast when the condition cannot
    // be displayed.
    ConditionedDefaultValue(std::string const& optionName, std::shared_ptr<Predicate> predicate,
                            std::string const& value, bool forceBeforeStop, bool displayMessage);

    // The group and the condition, then the option, in the own group only.
    void setFeatures(Group const* group) override;
    // The condition's dependencies, then the option.
    void graphDependencies(std::vector<std::shared_ptr<Feature const>>& out) const override;
    // The condition's headers (C++ only), then the runtime class's include,
    // whatever the language.
    std::vector<CppHeader> dependencyRules(GenerationConfig const& config) const override;
    // Throws IncompleteElementError without a condition and
    // UnresolvedReferenceError while the option is not resolved.
    std::ostream& generateAdd(std::ostream& out, std::string const& prefix) const override;

    std::string value;
    bool forceBeforeStop;
    bool displayMessage;
};

namespace io {

// The data of a `conditionedDefaultValue` element of an option, which names
// no option: it applies to the enclosing one.
class ConditionedDefaultValue_ODN_base : public WithPredicate, public Transformation {
public:
    struct Attributes {
        Attributes(WithPredicate_base::Attributes const& condition,
                   Transformation::Attributes const& transformation, std::string const& value,
                   boost::optional<bool> const& forceBeforeStop,
                   boost::optional<bool> const& displayMessage);

        WithPredicate_base::Attributes condition;
        Transformation::Attributes transformation;
        std::string value;
        boost::optional<bool> forceBeforeStop;
        boost::optional<bool> displayMessage;
    };

    explicit ConditionedDefaultValue_ODN_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string value;
    boost::optional<bool> forceBeforeStop;
    boost::optional<bool> displayMessage;
};

// A `conditionedDefaultValue` element of an option.
class ConditionedDefaultValue_ODN : public registration::OptionFeature,
                                    public ConditionedDefaultValue_ODN_base {
public:
    explicit ConditionedDefaultValue_ODN(Attributes const& attributes);

    static registration::OptionFeatureClassStub_base const& getStub_impl();
};

} // namespace io
} // namespace veltran::options_codegen

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::ConditionedDefaultValue_ODN>
    : ElementTraitsDefaults {
    static constexpr char const* className =
        "veltran::options_codegen::io::ConditionedDefaultValue_ODN";
    static constexpr char const* tag = "conditionedDefaultValue";
    using Families = FamilyList<veltran::options_codegen::registration::PredicateFamily>;
};

} // namespace treeBinder
