#pragma once

#include <string>
#include <vector>

namespace bench {

// Runs `command` (the program, then its arguments) to its end, with `input`
// on its standard input and the `environment` entries (NAME=value) set over
// this process's; returns what it wrote on its standard output. Ends the
// benchmark if the program cannot run or fails.
std::string outputOf(std::vector<std::string> const& command, std::string const& input = {},
                     std::vector<std::string> const& environment = {});

// The wall time, in seconds, of `command` from its start to its end, its
// standard output discarded. Ends the benchmark if the program fails.
double wallSecondsOf(std::vector<std::string> const& command);

} // namespace bench
