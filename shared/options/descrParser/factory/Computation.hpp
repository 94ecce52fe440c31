#pragma once

#include "descrParser/factory/Build.hpp"

#include <memory>

namespace veltran::options_codegen {

class Computation;
class Insert;
class Remove;
class Set;
struct Function;

namespace io {
class Computation;
class Function;
class Insert;
class Remove;
class Set;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::Computation> { using type = Computation; };
template <> struct BusinessClass<io::Set> { using type = Set; };
template <> struct BusinessClass<io::Insert> { using type = Insert; };
template <> struct BusinessClass<io::Remove> { using type = Remove; };
template <> struct BusinessClass<io::Function> { using type = Function; };

// The first entry of the element's condition list with its actions, each
// built by its own stub, in document order; then the element's phase. Throws
// IncompleteElementError when the element has no condition.
template <> std::shared_ptr<Computation> build<io::Computation>(io::Computation const& node);
// The value form when the element has a value; otherwise the argument form,
// with the functions of the `function` children and then of the `function`
// attribute. Throws IncompleteElementError when the element has neither a
// value nor an argument.
template <> std::shared_ptr<Set> build<io::Set>(io::Set const& node);
template <> std::shared_ptr<Insert> build<io::Insert>(io::Insert const& node);
template <> std::shared_ptr<Remove> build<io::Remove>(io::Remove const& node);
template <> std::shared_ptr<Function> build<io::Function>(io::Function const& node);

} // namespace factory
} // namespace veltran::options_codegen
