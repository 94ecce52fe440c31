#pragma once

#include "descrParser/factory/Build.hpp"

#include <memory>

namespace veltran::options_codegen {

class PredicateDefinition;

namespace io {
class PredicateDefinition;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::PredicateDefinition> { using type = PredicateDefinition; };

// Defines the element's id as the first entry of its condition list, with its
// message overloads keyed by truth value (the first of each wins). Throws
// IncompleteElementError when the element has no condition.
template <>
std::shared_ptr<PredicateDefinition>
build<io::PredicateDefinition>(io::PredicateDefinition const& node);

} // namespace factory
} // namespace veltran::options_codegen
