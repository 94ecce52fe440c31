#pragma once

#include <string>

namespace bench {

// Checks the benchmark's read_xml of the description in `file` against two
// measures independent of it: a process that only parses the file
// (`parseOnly`, the program), and the benchmark itself with glibc's fast bins
// turned off, where no freed block can wait for a later stage. Runs them in
// turn `rounds` times, prints the medians and their ratios; returns whether
// each agrees within 25%.
bool checkReadXml(std::string const& parseOnly, std::string const& file, int rounds);

} // namespace bench
