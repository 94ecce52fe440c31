/*
 * Describes a supported-values table as two child lists, the criterion options and the rows that
 * combine their values. The element stores no option name; the specialised build declared below
 * receives it along with the nodes, and with the constraints and transformations it can add to.
 * The member accessors give generic binding code access to both lists.
 */
#pragma once

#include "descrParser/io/CriterionOption.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/SelfContainedSupportedCombination.hpp"
#include "descrParser/registration/OptionCollectedFeaturesClassStub.hpp"
#include "descrParser/registration/OptionFeature.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// Declared ahead because the class names both accessors in MemberAccessors, while their inline
// bodies need the complete class and so can only follow it.
struct SelfContainedSupported_criterionOption;
struct SelfContainedSupported_combination;

// A `selfContainedSupported` element of an option: a supported-values table
// of the enclosing option, whose rows may also restrict its values. All such
// elements of one option are built together.
class SelfContainedSupported : public registration::OptionFeature {
public:
    // Empty, as everything the table states is in its children.
    struct Attributes {};

    using MemberAccessors = treeBinder::MemberList<SelfContainedSupported_criterionOption,
                                                   SelfContainedSupported_combination>;

    explicit SelfContainedSupported(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // This is a different kind of stub from the one RequiredBy_ODN returns: its build takes a
    // whole list of nodes in one call.
    static registration::OptionCollectedFeaturesClassStub_base const& getStub_impl();

    // Both lists hold shared pointers, so a copy of the element refers to the same criterion
    // options and rows as the original.
    std::vector<std::shared_ptr<CriterionOption>> criterionOptions;
    std::vector<std::shared_ptr<SelfContainedSupportedCombination>> combinations;
};

struct SelfContainedSupported_criterionOption {
    static std::string const& name();
    static std::vector<std::shared_ptr<CriterionOption>>& get(SelfContainedSupported& owner) {
        return owner.criterionOptions;
    }
    // The list is read-only here, but the criterion options behind its pointers can still be
    // changed.
    static std::vector<std::shared_ptr<CriterionOption>> const&
    get(SelfContainedSupported const& owner) {
        return owner.criterionOptions;
    }
};

struct SelfContainedSupported_combination {
    static std::string const& name();
    static std::vector<std::shared_ptr<SelfContainedSupportedCombination>>&
    get(SelfContainedSupported& owner) {
        return owner.combinations;
    }
    static std::vector<std::shared_ptr<SelfContainedSupportedCombination>> const&
    get(SelfContainedSupported const& owner) {
        return owner.combinations;
    }
};

} // namespace veltran::options_codegen::io

namespace veltran::options_codegen::registration {

// Builds the tables of every node first, then the restricted constraints of
// their rows.
template <>
void OptionCollectedFeaturesClassStub<io::SelfContainedSupported>::build(
    Constraints& constraints, Transformations& transformations, std::string const& optionName,
    std::vector<std::shared_ptr<OptionFeature>> const& nodes) const;

} // namespace veltran::options_codegen::registration

namespace treeBinder {

// Takes the accessor list from the class, so that the choice and order of the accessors are stated
// in one place.
template <>
struct ElementTraits<veltran::options_codegen::io::SelfContainedSupported> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::SelfContainedSupported";
    static constexpr char const* tag = "selfContainedSupported";
    using Members = veltran::options_codegen::io::SelfContainedSupported::MemberAccessors;
};

} // namespace treeBinder
