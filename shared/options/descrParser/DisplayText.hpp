#pragma once

#include <iosfwd>
#include <string>

namespace veltran::options_codegen {

// The text that `out` appends to when it is the stream appendDisplayText
// gave the display now running, in a state in which writing a text to it
// adds exactly that text (good, no width, no tie); null otherwise. A
// composite display appends its operands there instead of making a text of
// its own and copying it once per level of nesting.
std::string* displayTextOf(std::ostream& out);

} // namespace veltran::options_codegen
