#pragma once

#include "descrParser/CppModule.hpp"

#include <string>
#include <vector>

namespace testSupport {

// The include texts of `headers`, in order, so that whole lists compare.
std::vector<std::string> expandAll(std::vector<veltran::options_codegen::CppHeader> const& headers);

// The include text of the header of a runtime predicate class.
std::string predicateHeader(std::string const& className);

// The include text of the header of a runtime constraint class.
std::string constraintHeader(std::string const& className);

} // namespace testSupport
