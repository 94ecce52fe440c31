#pragma once

namespace veltran::options_codegen {

namespace registration {
class ActionClassStub_base;
} // namespace registration

namespace io {

// Base of the action elements of a computation: each object finds the stub of
// its class.
class Action {
public:
    virtual ~Action();
    virtual registration::ActionClassStub_base const& getStub() const = 0;
};

} // namespace io
} // namespace veltran::options_codegen
