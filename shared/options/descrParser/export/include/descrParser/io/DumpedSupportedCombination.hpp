/*
 * Keeps one table row in memory as a list of value lists, together with the traits that describe
 * it to the tree binder. The element has no attributes, so the constructor is handed no content.
 * The values go in afterwards, through the accessor that the traits list as a member.
 */
#pragma once

#include "descrParser/io/CriteriaValues.hpp"
#include "descrParser/io/ElementTraits.hpp"

#include <boost/property_tree/ptree.hpp>
#include <memory>
#include <string>
#include <vector>

namespace veltran::options_codegen::io {

// A `combination` element of a `dumpedSupported` table: one row, one value
// list per criterion in the order of the criteria.
class DumpedSupportedCombination {
public:
    struct Attributes {};

    explicit DumpedSupportedCombination(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // Entry i belongs to criterion i, so removing or sorting entries would move values to another
    // criterion. A copy of the row shares the value lists it points to.
    std::vector<std::shared_ptr<CriteriaValues>> criterionValues;
};

struct DumpedSupportedCombination_criterionValues {
    static std::string const& name();
    static std::vector<std::shared_ptr<CriteriaValues>>& get(DumpedSupportedCombination& owner) {
        return owner.criterionValues;
    }
    static std::vector<std::shared_ptr<CriteriaValues>> const&
    get(DumpedSupportedCombination const& owner) {
        return owner.criterionValues;
    }
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::DumpedSupportedCombination>
    : ElementTraitsDefaults {
    static constexpr char const* className =
        "veltran::options_codegen::io::DumpedSupportedCombination";
    using Members =
        MemberList<veltran::options_codegen::io::DumpedSupportedCombination_criterionValues>;
};

} // namespace treeBinder
