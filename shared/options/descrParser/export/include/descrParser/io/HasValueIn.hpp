#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of a `hasValueIn` element: the option observed and the comma list
// of values one of which it is expected to have, kept whole.
class HasValueIn_base {
public:
    struct Attributes {
        Attributes(std::string const& name, std::string const& domain);

        std::string name;
        std::string domain;
    };

    explicit HasValueIn_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    std::string domain;
};

// A `hasValueIn` predicate element.
class HasValueIn : public Predicate, public HasValueIn_base {
public:
    using HasValueIn_base::HasValueIn_base;

    static registration::PredicateClassStub_base const& getStub_impl();
    registration::PredicateClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::HasValueIn> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::HasValueIn";
    static constexpr char const* tag = "hasValueIn";
};

} // namespace treeBinder
