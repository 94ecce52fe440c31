#pragma once

#include "Road.hpp"

#include <string>
#include <vector>

namespace bench {

enum class Start {
    // After an uncounted pass over the same text, its release, and the
    // settling of what it freed: the heap is grown, nothing is pending.
    Steady,
    // The first pass of a fresh process, page faults of a growing heap
    // included, as a generator's one pass.
    Fresh,
};

// The pass of `start` in this process.
Pass passHere(std::string const& text, Start start);

// The pass of `start` in a process of its own: this program run again in
// its measuring mode, given the text on its standard input. Its heap then
// holds the text alone, and no block freed by another pass, or by the making
// of the texts, waits there for a timed stage to take it in. `environment`
// entries (NAME=value) are set for that process.
Pass passInOwnProcess(std::string const& text, Start start,
                      std::vector<std::string> const& environment = {});

// The program's option that selects its measuring mode, followed by the
// start: "steady" or "fresh".
inline constexpr char const* measuringOption = "--measure-pass";

// The measuring mode: reads a text from standard input, runs the pass of the
// named start and writes it to standard output. Returns the exit status.
int measureFromInput(std::string const& start);

// The pass whose total time is the median of `passes`, whole, so that every
// figure reported of it comes from one pass.
Pass medianPass(std::vector<Pass> passes);

} // namespace bench
