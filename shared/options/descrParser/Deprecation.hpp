#pragma once

#include "descrParser/Feature.hpp"

#include <memory>
#include <vector>

namespace veltran::options_codegen {

class Constraint;
class Transformation;

// Deprecated options of a group. It takes no part in generation itself: the
// group replaces it by the constraints and transformations it expands into.
class Deprecation : public Feature {
public:
    // The generated constraints, plugged into the deprecation's group. The
    // argument only selects the overload.
    std::vector<std::shared_ptr<Constraint>> expand(Constraint*) const;
    // The generated transformations, plugged into the deprecation's group.
    std::vector<std::shared_ptr<Transformation>> expand(Transformation*) const;

protected:
    using Feature::Feature;
};

} // namespace veltran::options_codegen
