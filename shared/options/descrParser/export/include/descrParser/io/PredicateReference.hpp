#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of a `predicate` element inside a condition: the id of the
// predicate definition it stands for.
class PredicateReference_base {
public:
    struct Attributes {
        explicit Attributes(std::string const& id);

        std::string id;
    };

    explicit PredicateReference_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string id;
};

// A `predicate` element inside a condition: a reference to a definition.
class PredicateReference : public Predicate, public PredicateReference_base {
public:
    using PredicateReference_base::PredicateReference_base;

    static registration::PredicateClassStub_base const& getStub_impl();
    registration::PredicateClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <>
struct ElementTraits<veltran::options_codegen::io::PredicateReference> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::PredicateReference";
    static constexpr char const* tag = "predicate";
};

} // namespace treeBinder
