#pragma once

#include "descrParser/io/ElementTraits.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// A `criterionValues` element of a combination: the comma-separated values
// of one criterion (absent: no value).
class CriteriaValues {
public:
    struct Attributes {
        explicit Attributes(boost::optional<std::string> const& values);

        boost::optional<std::string> values;
    };

    explicit CriteriaValues(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    boost::optional<std::string> values;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::CriteriaValues> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::CriteriaValues";
};

} // namespace treeBinder
