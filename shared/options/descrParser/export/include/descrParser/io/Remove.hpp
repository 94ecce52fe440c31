/*
 * Describes an action that carries nothing but an option name. Remove_base holds the data and its
 * property-tree conversion, while Remove adds the Action interface, through which the builder of a
 * computation gets the stub that builds this child.
 */
#pragma once

#include "descrParser/io/Action.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/registration/ActionClassStub.hpp"

#include <boost/property_tree/ptree.hpp>
#include <string>

namespace veltran::options_codegen::io {

// The data of a `remove` element: the option whose value is removed.
class Remove_base {
public:
    struct Attributes {
        explicit Attributes(std::string const& name);

        std::string name;
    };

    explicit Remove_base(Attributes const& attributes);

    static Attributes createAttributes(boost::property_tree::ptree& node);
    void dumpAttributes(boost::property_tree::ptree& node) const;
    boost::property_tree::ptree dump() const;

    // The factory passes this name to the model unchanged, without splitting it at commas.
    std::string name;
};

// A `remove` action element of a computation.
class Remove : public Action, public Remove_base {
public:
    using Remove_base::Remove_base;

    // The static form needs no object; the virtual one serves code that holds only an Action.
    static registration::ActionClassStub_base const& getStub_impl();
    registration::ActionClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Remove> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Remove";
    static constexpr char const* tag = "remove";
};

} // namespace treeBinder
