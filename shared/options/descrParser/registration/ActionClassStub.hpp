/*
 * Gives each action element class a stub that reads, writes and builds it. ActionFamily fixes the
 * owner and the registry, ActionClassStub_base adds `build`, and ActionClassStub supplies it for
 * one concrete class.
 */
#pragma once

#include "descrParser/factory/Build.hpp"
#include "descrParser/io/Action.hpp"
#include "descrParser/registration/Dictionary.hpp"
#include "descrParser/registration/NodeClassStub.hpp"

#include <memory>
#include <string>

namespace veltran::options_codegen {

// The built object, distinct from io::Action, the element it is built from.
class Action;

namespace io {
class ActionOwner;
} // namespace io

namespace registration {

// The action elements, children of a computation.
using ActionFamily = treeBinder::registration::NodeClassStub<io::ActionOwner, io::Action>;

class ActionClassStub_base : public ActionFamily {
public:
    using ActionFamily::ActionFamily;

    virtual std::shared_ptr<Action> build(io::Action const& node) const = 0;
};

template <class T>
class ActionClassStub
    : public treeBinder::registration::ClassStubForConcrete<ActionClassStub_base, T> {
public:
    std::shared_ptr<Action> build(io::Action const& node) const override {
        // The cast is unchecked, so the stub must be the one of the node's own class.
        return factory::build<T>(static_cast<T const&>(node));
    }
};

} // namespace registration
} // namespace veltran::options_codegen

// The registry is one object of the library.
extern template class veltran::util::Dictionary<
    std::string, veltran::options_codegen::registration::ActionFamily>;
