#pragma once

#include "descrParser/io/ElementTraits.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// A `criterionOption` element of a supported-values table: the criterion
// option and how it is presented (absent: "present").
class CriterionOption {
public:
    struct Attributes {
        Attributes(boost::optional<std::string> const& kind, std::string const& option);

        boost::optional<std::string> kind;
        std::string option;
    };

    explicit CriterionOption(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // As read: checked only when the criterion is built.
    boost::optional<std::string> kind;
    std::string option;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::CriterionOption> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::CriterionOption";
};

} // namespace treeBinder
