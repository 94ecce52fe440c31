#pragma once

namespace veltran::options_codegen::registration {

class GroupFeatureClassStub_base;

// Base of the feature elements under a group: each object finds the stub of
// its class.
class GroupFeature {
public:
    virtual ~GroupFeature();
    virtual GroupFeatureClassStub_base const& getStub() const = 0;
};

} // namespace veltran::options_codegen::registration
