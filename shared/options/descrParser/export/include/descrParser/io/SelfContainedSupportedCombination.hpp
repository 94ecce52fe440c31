/*
 * Extends a table row with an optional restriction. The row itself, with its criterion values,
 * comes from DumpedSupportedCombination; this class adds one attribute and the property-tree
 * conversion that includes it.
 */
#pragma once

#include "descrParser/io/DumpedSupportedCombination.hpp"
#include "descrParser/io/ElementTraits.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// A `combination` element of a `selfContainedSupported` table: a row, and
// the comma-separated values its option is restricted to in that row.
class SelfContainedSupportedCombination : public DumpedSupportedCombination {
public:
    struct Attributes {
        Attributes(DumpedSupportedCombination::Attributes const& row,
                   boost::optional<std::string> const& restricted);

        // Nested whole, so that it can be handed to the base class as one value.
        DumpedSupportedCombination::Attributes row;
        boost::optional<std::string> restricted;
    };

    explicit SelfContainedSupportedCombination(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // None when the row states no restriction. The text is kept unsplit, so `a,b` is still one
    // string here.
    boost::optional<std::string> restricted;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

// Reuses the accessor of the base row for the criterion values, as this class adds no child list.
template <>
struct ElementTraits<veltran::options_codegen::io::SelfContainedSupportedCombination>
    : ElementTraitsDefaults {
    static constexpr char const* className =
        "veltran::options_codegen::io::SelfContainedSupportedCombination";
    using Members =
        MemberList<veltran::options_codegen::io::DumpedSupportedCombination_criterionValues>;
};

} // namespace treeBinder
