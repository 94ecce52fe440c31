/*
 * Declares the element that holds a supported-values table apart from its option, and describes
 * its children to the tree binder. The base class stores the option name and two lists of shared
 * child objects. A small accessor type for each list supplies a name and a reference to the list,
 * and the member list passes these accessors on to the binder's traits.
 */
#pragma once

#include "descrParser/io/CriterionOption.hpp"
#include "descrParser/io/DumpedSupportedCombination.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// Declared ahead because MemberAccessors names both types inside the class, while their inline
// bodies need the complete class to reach its lists.
struct DumpedSupported_base_criterionOption;
struct DumpedSupported_base_combination;

// The data of a `dumpedSupported` element: the option a supported-values
// table is about, its criteria and its rows.
class DumpedSupported_base {
public:
    // Carries the name only; the criteria and the rows are child elements and are reached through
    // the accessors.
    struct Attributes {
        explicit Attributes(std::string const& name);

        std::string name;
    };

    using MemberAccessors = treeBinder::MemberList<DumpedSupported_base_criterionOption,
                                                   DumpedSupported_base_combination>;

    explicit DumpedSupported_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    std::vector<std::shared_ptr<CriterionOption>> criterionOptions;
    std::vector<std::shared_ptr<DumpedSupportedCombination>> combinations;
};

// The mutable overload lets a caller add children in place, and the const one serves reading.
// Constness covers the list, not the shared objects it points to.
struct DumpedSupported_base_criterionOption {
    static std::string const& name();
    static std::vector<std::shared_ptr<CriterionOption>>& get(DumpedSupported_base& owner) {
        return owner.criterionOptions;
    }
    static std::vector<std::shared_ptr<CriterionOption>> const&
    get(DumpedSupported_base const& owner) {
        return owner.criterionOptions;
    }
};

// Same pattern for the rows; both overloads return references, so no list is copied.
struct DumpedSupported_base_combination {
    static std::string const& name();
    static std::vector<std::shared_ptr<DumpedSupportedCombination>>&
    get(DumpedSupported_base& owner) {
        return owner.combinations;
    }
    static std::vector<std::shared_ptr<DumpedSupportedCombination>> const&
    get(DumpedSupported_base const& owner) {
        return owner.combinations;
    }
};

// A `dumpedSupported` element of a group: a supported-values table given
// apart from its option.
class DumpedSupported : public registration::GroupFeature, public DumpedSupported_base {
public:
    using DumpedSupported_base::DumpedSupported_base;

    // Gives the class's stub without an object, where getStub needs one.
    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

// Children are described here by Members, one accessor per list with a fixed element type, rather
// than by Families as for the elements with predicates.
template <>
struct ElementTraits<veltran::options_codegen::io::DumpedSupported> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::DumpedSupported";
    static constexpr char const* tag = "dumpedSupported";
    using Members = veltran::options_codegen::io::DumpedSupported_base::MemberAccessors;
};

} // namespace treeBinder
