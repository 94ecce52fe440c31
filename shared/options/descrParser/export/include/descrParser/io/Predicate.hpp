#pragma once

namespace veltran::options_codegen {

namespace registration {
class PredicateClassStub_base;
} // namespace registration

namespace io {

// Base of the predicate elements: each object finds the stub of its class.
class Predicate {
public:
    virtual ~Predicate();
    virtual registration::PredicateClassStub_base const& getStub() const = 0;
};

} // namespace io
} // namespace veltran::options_codegen
