#pragma once

#include "descrParser/CppModule.hpp"

#include <string>
#include <vector>

namespace veltran::options_codegen {

class Group;
class Predicate;
struct GenerationConfig;

// The texts of a predicate that stands inside another one (an operand, or
// the predicate of a definition), appended to the text being made. A
// predicate whose class is one of this library's own writes them straight
// into that text; a predicate of any other class, a generator's subclass of
// a library predicate included, is asked through generateCpp, generateSml
// and dependencyRules, which it may have overridden.
void appendNestedCpp(std::string& out, Predicate const& nested, Group const* group,
                     std::string const& prefix);
void appendNestedSml(std::string& out, Predicate const& nested);
void appendNestedDependencyRules(std::vector<CppHeader>& headers, Predicate const& nested,
                                 GenerationConfig const& config);

} // namespace veltran::options_codegen
