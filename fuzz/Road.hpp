#pragma once

#include <string>

namespace fuzz {

// What one input made of the road.
enum class Outcome {
    NotXml,    // the XML parser refused the text, or it has no single root
    Refused,   // the library refused the description with a specified exception
    Generated, // every text was generated and the dumps agreed
};

// Runs the whole road over `text`, as a generator would: the XML parse, the
// reading of the root element, the build, the set-up sequence, every generated
// text and the graph data of every object, the writing back, and the reading
// of what was written, whose own writing must be the same. The library's
// specified exceptions are the expected answer to bad input; anything else
// (another exception, dumps that differ) escapes or aborts, for the fuzzer
// to see.
Outcome runRoad(std::string const& text);

} // namespace fuzz
