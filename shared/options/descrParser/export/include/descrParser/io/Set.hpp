/*
 * Joins the Action interface with the data of Modifier. The first lets a computation hold the
 * element among its actions, and the second lets the factory read value, argument and functions
 * through the same code as for `insert`.
 */
#pragma once

#include "descrParser/io/Action.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Modifier.hpp"
#include "descrParser/registration/ActionClassStub.hpp"

namespace veltran::options_codegen::io {

// A `set` action element of a computation.
class Set : public Action, public Modifier {
public:
    using Modifier::Modifier;

    static registration::ActionClassStub_base const& getStub_impl();
    registration::ActionClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

template <> struct ElementTraits<veltran::options_codegen::io::Set> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Set";
    static constexpr char const* tag = "set";
    using Members = veltran::options_codegen::io::Modifier::MemberAccessors;
};

} // namespace treeBinder
