/*
 * Keeps one optional attribute and its property-tree conversion in a small base class, which
 * elements such as Replace1_base inherit.
 */
#pragma once

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The code-generation phase attribute `codegenPhase` that transformation
// elements share.
class Transformation {
public:
    struct Attributes {
        explicit Attributes(boost::optional<std::string> const& codegenPhase);

        boost::optional<std::string> codegenPhase;
    };

    explicit Transformation(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // None when the attribute is absent. The factory hands it to setPhase without filling in a
    // default first.
    boost::optional<std::string> codegenPhase;
};

} // namespace veltran::options_codegen::io
