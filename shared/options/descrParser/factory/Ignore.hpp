#pragma once

#include "descrParser/factory/Build.hpp"

#include <memory>

namespace veltran::options_codegen {

class Ignore;

namespace io {
class Ignore;
class Ignore_ODN;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::Ignore> { using type = Ignore; };
template <> struct BusinessClass<ODNwrap<io::Ignore_ODN>> { using type = Ignore; };

// The option named by the element, its value (absent stays absent) and the
// first entry of its condition list, then its phase. Throws
// IncompleteElementError when the element has no condition.
template <> std::shared_ptr<Ignore> build<io::Ignore>(io::Ignore const& node);
// As for the group element, for the enclosing option.
template <>
std::shared_ptr<Ignore> build<ODNwrap<io::Ignore_ODN>>(ODNwrap<io::Ignore_ODN> const& wrap);

} // namespace factory
} // namespace veltran::options_codegen
