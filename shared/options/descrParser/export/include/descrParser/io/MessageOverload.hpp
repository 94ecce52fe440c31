/*
 * Holds one key and its replacement text as a leaf element, built from the attributes of a node
 * and owned through a shared pointer by the list it is added to.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// A `messageOverload` element, under an option or a predicate definition.
class MessageOverload {
public:
    struct Attributes {
        Attributes(std::string const& key, std::string const& value);

        std::string key;
        std::string value;
    };

    explicit MessageOverload(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // Uniqueness is not enforced here, and Option_base keeps its overloads in a vector, so two
    // entries with the same key can stand side by side.
    std::string key;
    std::string value;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::MessageOverload> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::MessageOverload";
};

} // namespace treeBinder
