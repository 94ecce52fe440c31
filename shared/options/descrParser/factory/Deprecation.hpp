#pragma once

// The builders of the deprecation elements: a group's deprecations, and the
// group features replace1 and ignoreDefault1.

#include "descrParser/factory/Build.hpp"

#include <memory>

namespace veltran::options_codegen {

class Deprecation;
class IgnoreDefault1;
class Replace1;

namespace io {
class Deprecation;
class IgnoreDefault1;
class Replace1;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::Deprecation> { using type = Deprecation; };
template <> struct BusinessClass<io::Replace1> { using type = Replace1; };
template <> struct BusinessClass<io::IgnoreDefault1> { using type = IgnoreDefault1; };

// The options, defaults and abandoned values split at every ","; the first
// mapping of an old value wins; the condition is the first entry of the
// element's condition list, if any. Throws IncompleteElementError for an
// empty mapping entry of a schema object made in code.
template <> std::shared_ptr<Deprecation> build<io::Deprecation>(io::Deprecation const& node);

// Old and new options split at every ","; the first `valueSpec` child
// only, if any; the condition as for a deprecation; the phase when given.
template <> std::shared_ptr<Replace1> build<io::Replace1>(io::Replace1 const& node);

// The deprecated options split at every ","; the removal default whole.
template <>
std::shared_ptr<IgnoreDefault1> build<io::IgnoreDefault1>(io::IgnoreDefault1 const& node);

} // namespace factory
} // namespace veltran::options_codegen
