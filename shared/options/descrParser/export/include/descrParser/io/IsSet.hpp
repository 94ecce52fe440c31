/*
 * Represents a test of whether an option is set or, with a false value, of whether it is unset.
 * The base class carries the data, and the predicate class adds the stub lookup.
 */
#pragma once

#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Predicate.hpp"
#include "descrParser/registration/PredicateClassStub.hpp"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of an `isSet` element: the option observed and whether it is
// expected set (absent: expected set).
class IsSet_base {
public:
    struct Attributes {
        Attributes(std::string const& name, boost::optional<bool> const& value);

        std::string name;
        boost::optional<bool> value;
    };

    explicit IsSet_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    std::string name;
    // Must be read with true as the default: absent gives true, and a stored false gives false.
    // Testing `if (value)` only checks for presence, so it would treat a stored false like a
    // stored true.
    boost::optional<bool> value;
};

// An `isSet` predicate element.
class IsSet : public Predicate, public IsSet_base {
public:
    using IsSet_base::IsSet_base;

    static registration::PredicateClassStub_base const& getStub_impl();
    registration::PredicateClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::IsSet> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::IsSet";
    static constexpr char const* tag = "isSet";
};

} // namespace treeBinder
