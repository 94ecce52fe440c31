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
// reading of the root element, the writing back and the reading of what was
// written, whose own writing must be the same; the build and the set-up
// sequence; between plugging and expansion every question of a deprecation;
// then every question a generator may ask of each group, option, type,
// enumeration, predicate definition, constraint, transformation and of the
// parts of each (conditions with their operands, actions, criteria), for both
// target languages and with and without a prefix; the example's pieces and
// graph; the transformations cleared, added back and plugged again; and last
// the model changed through its public fields, its lookups and resolutions
// compared with scans of the fields before and after each change. A
// refusal the library specifies ends the road when reading, building or
// setting up, and only the question refused afterwards; anything else
// (another exception, answers that contradict each other) escapes or aborts,
// for the fuzzer to see.
Outcome runRoad(std::string const& text);

} // namespace fuzz
