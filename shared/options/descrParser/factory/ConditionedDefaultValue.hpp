#pragma once

#include "descrParser/factory/Build.hpp"

#include <memory>

namespace veltran::options_codegen {

class ConditionedDefaultValue;

namespace io {
class ConditionedDefaultValue;
class ConditionedDefaultValue_ODN;
} // namespace io

namespace factory {

template <> struct BusinessClass<io::ConditionedDefaultValue> {
    using type = ConditionedDefaultValue;
};
template <> struct BusinessClass<ODNwrap<io::ConditionedDefaultValue_ODN>> {
    using type = ConditionedDefaultValue;
};

// The option named by the element, the first entry of its condition list, its
// value and flags (absent: false), then its phase. Throws
// IncompleteElementError when the element has no condition.
template <>
std::shared_ptr<ConditionedDefaultValue>
build<io::ConditionedDefaultValue>(io::ConditionedDefaultValue const& node);
// As for the group element, for the enclosing option.
template <>
std::shared_ptr<ConditionedDefaultValue> build<ODNwrap<io::ConditionedDefaultValue_ODN>>(
    ODNwrap<io::ConditionedDefaultValue_ODN> const& wrap);

} // namespace factory
} // namespace veltran::options_codegen
