/*
 * Represents a test of one option against one expected value, both kept as strings. The data sits
 * in a base class that has the reading, construction and dumping steps, and the predicate class
 * adds only the stub lookup. Because the constructor is inherited, a HasValue is built directly
 * from `HasValue_base::Attributes`.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of a `hasValue` element: the option observed and the value it is
// expected to have.
class HasValue_base {
public:
    struct Attributes {
        Attributes(std::string const& name, std::string const& value);

        std::string name;
        std::string value;
    };

    explicit HasValue_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    std::string value;
};

// A `hasValue` predicate element.
class HasValue : public Predicate, public HasValue_base {
public:
    using HasValue_base::HasValue_base;

    // The static form needs no object; the virtual one below serves code that holds only a
    // Predicate.
    static registration::PredicateClassStub_base const& getStub_impl();
    registration::PredicateClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::HasValue> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::HasValue";
    static constexpr char const* tag = "hasValue";
};

} // namespace treeBinder
