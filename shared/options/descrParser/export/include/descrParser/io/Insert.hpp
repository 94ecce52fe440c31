/*
 * Joins the action interface with the data of a modifier and adds no state of its own:
 * construction, attributes and function children all come from Modifier.
 */
#pragma once

#include "descrParser/io/Action.hpp"
#include "descrParser/io/ElementTraits.hpp"
#include "descrParser/io/Modifier.hpp"
#include "descrParser/registration/ActionClassStub.hpp"

namespace veltran::options_codegen::io {

// An `insert` action element of a computation.
class Insert : public Action, public Modifier {
public:
    using Modifier::Modifier;

    static registration::ActionClassStub_base const& getStub_impl();
    registration::ActionClassStub_base const& getStub() const override;
};

} // namespace veltran::options_codegen::io

namespace treeBinder {

// The accessors in `Members` take a Modifier and accept an Insert as well, because it derives
// publicly from Modifier.
template <> struct ElementTraits<veltran::options_codegen::io::Insert> : ElementTraitsDefaults {
    static constexpr char const* className = "veltran::options_codegen::io::Insert";
    static constexpr char const* tag = "insert";
    using Members = veltran::options_codegen::io::Modifier::MemberAccessors;
};

} // namespace treeBinder
