#pragma once

#include <string>

namespace bench {

// Times the whole process of the example generator on the description in
// `file` (its pieces to /dev/null) against the parse-only process on the same
// file, in `pairs` pairs run in turn, and prints the median of the pairs'
// ratios of wall times.
void compareProcesses(std::string const& generator, std::string const& parseOnly,
                      std::string const& file, int pairs);

} // namespace bench
