/*
 * Represents a group feature made of two attributes, with no child elements. `createAttributes`
 * reads them from a node, the constructor takes the result, and `dumpAttributes` writes them to a
 * node that the caller supplies. The traits add just a class name and an element tag to the
 * defaults.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/registration/GroupFeature.hpp"
#include "descrParser/registration/GroupFeatureClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of an `ignoreDefault1` element: deprecated options whose default
// value is ignored.
class IgnoreDefault1_base {
public:
    struct Attributes {
        // Both strings are mandatory and have the same type, so exchanging them compiles; the
        // deprecated options must come first.
        Attributes(std::string const& deprecated, std::string const& removalDefault);

        std::string deprecated;
        std::string removalDefault;
    };

    explicit IgnoreDefault1_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;

    // Stays a single string here, however many options it names.
    std::string deprecated;
    std::string removalDefault;
};

// An `ignoreDefault1` element under a group. It takes no condition.
class IgnoreDefault1 : public registration::GroupFeature, public IgnoreDefault1_base {
public:
    using IgnoreDefault1_base::IgnoreDefault1_base;

    static registration::GroupFeatureClassStub_base const& getStub_impl();
    registration::GroupFeatureClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::IgnoreDefault1> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::IgnoreDefault1";
    static constexpr char const* tag = "ignoreDefault1";
};

} // namespace treeBinder
