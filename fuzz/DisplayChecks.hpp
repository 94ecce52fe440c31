#pragma once

#include <memory>

namespace veltran::options_codegen {
class Constraint;
class Predicate;
class Transformation;
} // namespace veltran::options_codegen

namespace fuzz {

// Compares the display text of a condition, as the library makes it for
// labels, through boost::lexical_cast and as a composite's operand, each
// twice in a row, with a fresh conversion: boost::lexical_cast of each
// predicate that is no composite, the composites' operands converted alone
// and joined. A failing display must fail each of them alike and leave the
// text it was to go to as it was.
void checkDisplayText(veltran::options_codegen::Predicate const& predicate);

// The label of a feature with a condition ends with the condition's fresh
// display text.
void checkLabel(veltran::options_codegen::Constraint const& constraint);
// The part of the graph ids of a deprecation's products that shows its
// condition is the condition's fresh display text and "-".
void checkGraphIdPart(std::shared_ptr<veltran::options_codegen::Predicate> const& predicate);
void checkLabel(veltran::options_codegen::Transformation const& transformation);

} // namespace fuzz
