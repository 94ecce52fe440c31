#pragma once

namespace treeBinder::registration {
template <class Owner, class Base> class NodeClassStub;
} // namespace treeBinder::registration

namespace veltran::options_codegen {

namespace io {
class Option;
} // namespace io

namespace registration {

// Base of the feature elements under an option. Not polymorphic: each object
// carries the stub of its concrete class, set by that class's constructor from
// its getStub_impl().
class OptionFeature {
public:
    using Stub = treeBinder::registration::NodeClassStub<io::Option, OptionFeature>;

    explicit OptionFeature(Stub const& stub) : stub(&stub) {}

    Stub const* stub;
};

} // namespace registration
} // namespace veltran::options_codegen
