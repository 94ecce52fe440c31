#pragma once

#include <cstddef>
#include <string>

namespace bench {

// The stages of a generator's road, in the order it takes them.
enum Stage { ReadXml, Reading, Build, SetUp, Pieces, GraphData, Dump, Release, StageCount };

extern char const* const stageNames[StageCount];

// What one pass along the road measured. Plain data: a measuring process
// sends it to the benchmark through a pipe as it is.
struct Pass {
    double seconds[StageCount];
    // Minor page faults: how much of the stage's memory was new to the
    // process.
    long faults[StageCount];
    // What the graph data stage wrote.
    std::size_t graphBytes;
    // Freed bytes glibc held in its fast bins when the pass began: blocks of
    // an earlier pass a timed stage would take in.
    std::size_t pendingAtStart;
};

// One pass over `text`: Boost's parse, reading, build, set-up, every piece
// and the graph data into a discarding stream, writing back, and the release
// of everything the pass made.
Pass runRoad(std::string const& text);

// Reading, build, set-up, pieces and graph data: the library's part of the
// road up to the generated texts.
double readingToGraph(Pass const& pass);

// Every stage of the pass, read_xml and the release included.
double total(Pass const& pass);

} // namespace bench
