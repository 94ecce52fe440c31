#pragma once

#include <cstddef>
#include <string>

namespace bench {

// Synthetic options descriptions made in code, by size and shape. Every
// option carries a condition over an option of its group or of a group it
// sees, and the descriptions use every element kind the library reads.

// `options` options in groups of `perGroup`; each group sees the one before.
std::string manyGroups(std::size_t options, std::size_t perGroup);

// `groups` groups, each naming the group before it three times as a
// dependency and referring to options of the earlier groups.
std::string dependencyChain(std::size_t groups, std::size_t perGroup);

// A condition nesting `depth` elements deep, held both by a predicate
// definition and inline by a group-level constraint, in a group of `options`
// options.
std::string deepNesting(std::size_t depth, std::size_t options);

} // namespace bench
