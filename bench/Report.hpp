#pragma once

#include "Road.hpp"

#include <cstddef>
#include <string>

namespace bench {

// One description's figures: the median steady-state pass and the median
// first pass of a fresh process, each whole. No first passes when the shape
// was measured in the benchmark's own process.
struct Measured {
    std::string name;
    std::size_t elements = 0;
    std::size_t bytes = 0;
    int steadyPasses = 0;
    int firstPasses = 0;
    Pass steady{};
    Pass first{};
};

// The elements of a description made in code: its start tags.
std::size_t elementsIn(std::string const& text);

// The tables of a description, steady state and first pass: each stage in
// ms, as a multiple of the same pass's read_xml, and its page faults.
void printMeasured(Measured const& measured);

// The comparisons the team's targets are stated in. Any but the reference
// may be missing (null) when it was not measured.
void printTargets(Measured const& reference, Measured const* large, Measured const* chain,
                  Measured const* nesting);

} // namespace bench
