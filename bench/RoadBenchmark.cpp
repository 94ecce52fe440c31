// Times every stage of a generator's road through the library on synthetic
// descriptions, side by side with Boost's XML parse of the same text, in one
// run:
//
//   options-road-benchmark [--quick] [--only SHAPE]
//
// For each description it prints, per stage, the best time over several
// rounds (after one uncounted round, in a process of its own) and its ratio to
// read_xml; then, per shape, the cost per element of
// the whole road next to that of the reference description (10 000 options
// in groups of 200). --quick runs fewer rounds and leaves out the largest
// description. --only measures one shape alone (groups, large, group, chain
// or nesting), for a profiler.

#include "Graph.hpp"
#include "Pieces.hpp"
#include "SetUp.hpp"
#include "Shapes.hpp"
#include "descrParser/OptionsDescription.hpp"
#include "descrParser/factory/OptionsDescription.hpp"
#include "descrParser/io/ElementReading.hpp"
#include "descrParser/io/OptionsDescription.hpp"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace codegen = veltran::options_codegen;
using boost::property_tree::ptree;
using Clock = std::chrono::steady_clock;

// A stream that discards what it is given, so that writing the pieces costs
// the library's work and the formatting, not a growing buffer.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int character) override { return character; }
    std::streamsize xsputn(char const*, std::streamsize count) override { return count; }
};

enum Stage { ReadXml, Reading, Build, SetUp, Pieces, GraphData, Dump, Release, StageCount };

char const* const stageNames[StageCount] = {
    "read_xml",
    "reading (treeBinder::create)",
    "build",
    "set-up sequence",
    "every generated piece",
    "graph data",
    "writing back (dump)",
    "releasing it all",
};

struct Timings {
    double seconds[StageCount];
};

// Into a given tree: the property tree has no move, and assigning a returned
// tree would copy it.
void parse(std::string const& text, ptree& document) {
    std::istringstream in(text);
    boost::property_tree::read_xml(in, document,
                                   boost::property_tree::xml_parser::trim_whitespace |
                                       boost::property_tree::xml_parser::no_comments);
}

std::size_t elementsOf(ptree const& node) {
    std::size_t count = 0;
    for (auto const& child : node) {
        if (child.first != "<xmlattr>") {
            count += 1 + elementsOf(child.second);
        }
    }
    return count;
}

template <class Action> double timed(Action&& action) {
    auto const start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One pass along the road; the schema and the model of the pass are released
// at its end, in the last stage.
Timings runOnce(std::string const& text) {
    Timings timings{};
    NullBuffer discard;
    std::ostream out(&discard);

    ptree document;
    timings.seconds[ReadXml] = timed([&] { parse(text, document); });
    auto& root = document.front().second;

    auto schema = std::shared_ptr<codegen::io::OptionsDescription>();
    timings.seconds[Reading] =
        timed([&] { schema = treeBinder::create<codegen::io::OptionsDescription>(root); });
    auto model = std::shared_ptr<codegen::OptionsDescription>();
    timings.seconds[Build] =
        timed([&] { model = codegen::factory::build<codegen::io::OptionsDescription>(*schema); });
    timings.seconds[SetUp] = timed([&] { example::setUp(*model); });
    timings.seconds[Pieces] = timed([&] { example::writePieces(out, *model, {}); });
    timings.seconds[GraphData] = timed([&] { example::writeGraph(out, *model); });
    ptree dumped;
    timings.seconds[Dump] = timed([&] { dumped = schema->dump(); });
    timings.seconds[Release] = timed([&] {
        model.reset();
        schema.reset();
        dumped.clear();
    });
    return timings;
}

// The best time of each stage over `rounds` passes, after one that is not
// counted: the first pass over a description grows the heap, and its page
// faults would be charged to whichever stage came first.
Timings best(std::string const& text, int rounds) {
    runOnce(text);
    Timings result{};
    std::fill(std::begin(result.seconds), std::end(result.seconds),
              std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        auto const once = runOnce(text);
        for (int stage = 0; stage < StageCount; ++stage) {
            result.seconds[stage] = std::min(result.seconds[stage], once.seconds[stage]);
        }
    }
    return result;
}

double libraryRoad(Timings const& timings) {
    return timings.seconds[Reading] + timings.seconds[Build] + timings.seconds[SetUp] +
           timings.seconds[Pieces] + timings.seconds[GraphData];
}

struct Measured {
    std::string name;
    std::size_t elements;
    Timings timings;
};

// Measured in a child process of its own: the heap a description leaves
// behind changes how fast the next one is parsed, read_xml included.
Timings bestInChild(std::string const& text, int rounds) {
    int channel[2];
    if (::pipe(channel) != 0) {
        std::perror("options-road-benchmark: pipe");
        std::exit(1);
    }
    pid_t const child = ::fork();
    if (child < 0) {
        std::perror("options-road-benchmark: fork");
        std::exit(1);
    }
    if (child == 0) {
        ::close(channel[0]);
        Timings const timings = best(text, rounds);
        bool const written = ::write(channel[1], &timings, sizeof timings) == sizeof timings;
        std::_Exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    Timings timings{};
    bool const read = ::read(channel[0], &timings, sizeof timings) == sizeof timings;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "options-road-benchmark: the measuring process failed\n");
        std::exit(1);
    }
    return timings;
}

Measured measure(std::string const& name, std::string const& text, int rounds) {
    ptree document;
    parse(text, document);
    Measured measured{name, elementsOf(document), bestInChild(text, rounds)};
    auto const& seconds = measured.timings.seconds;
    std::printf("\n%s: %zu elements, %zu bytes\n", name.c_str(), measured.elements, text.size());
    std::printf("  %-36s %10s %10s\n", "stage", "ms", "x read_xml");
    for (int stage = 0; stage < StageCount; ++stage) {
        std::printf("  %-36s %10.2f %10.2f\n", stageNames[stage], seconds[stage] * 1e3,
                    seconds[stage] / seconds[ReadXml]);
    }
    double const road = libraryRoad(measured.timings);
    std::printf("  %-36s %10.2f %10.2f\n", "reading to graph, together", road * 1e3,
                road / seconds[ReadXml]);
    return measured;
}

double perElement(Measured const& measured, int stage) {
    double const seconds =
        stage < 0 ? libraryRoad(measured.timings) : measured.timings.seconds[stage];
    return seconds / static_cast<double>(measured.elements);
}

} // namespace

int main(int argc, char** argv) {

    bool quick = false;
    std::string only;
    for (int index = 1; index < argc; ++index) {
        std::string const argument = argv[index];
        if (argument == "--quick") {
            quick = true;
        } else if (argument == "--only" && index + 1 < argc) {
            only = argv[++index];
        } else {
            std::fprintf(stderr, "usage: options-road-benchmark [--quick] [--only SHAPE]\n"
                                 "  SHAPE: groups, large, group, chain or nesting\n");
            return 2;
        }
    }
    // One shape alone, for a profiler.
    if (!only.empty()) {
        std::string text;
        if (only == "groups") {
            text = bench::manyGroups(10000, 200);
        } else if (only == "large") {
            text = bench::manyGroups(100000, 200);
        } else if (only == "group") {
            text = bench::manyGroups(10000, 10000);
        } else if (only == "chain") {
            text = bench::dependencyChain(50, 200);
        } else if (only == "nesting") {
            text = bench::deepNesting(1000, 200);
        } else {
            std::fprintf(stderr, "options-road-benchmark: unknown shape '%s'\n", only.c_str());
            return 2;
        }
        measure(only, text, quick ? 2 : 5);
        return 0;
    }
    int const rounds = quick ? 2 : 5;

    std::printf("Best of %d rounds per description; every stage is timed in this process.\n",
                rounds);
    auto const reference =
        measure("10 000 options in groups of 200", bench::manyGroups(10000, 200), rounds);
    std::vector<Measured> shapes;
    if (!quick) {
        shapes.push_back(
            measure("100 000 options in groups of 200", bench::manyGroups(100000, 200), 2));
    }
    shapes.push_back(
        measure("one group of 10 000 options", bench::manyGroups(10000, 10000), rounds));
    shapes.push_back(measure("a chain of 50 groups, each naming the previous one three times",
                             bench::dependencyChain(50, 200), rounds));
    shapes.push_back(measure("1 000 nested conditions", bench::deepNesting(1000, 200), rounds));

    std::printf("\nPer element, against the reference (%s)\n", reference.name.c_str());
    std::printf("  %-64s %12s %12s %12s\n", "description", "road us/el", "x reference",
                "dump x ref");
    for (auto const& shape : shapes) {
        std::printf("  %-64s %12.3f %12.2f %12.2f\n", shape.name.c_str(),
                    perElement(shape, -1) * 1e6, perElement(shape, -1) / perElement(reference, -1),
                    perElement(shape, Dump) / perElement(reference, Dump));
    }
    std::printf("\nGrowth per stage against read_xml's growth, per element\n");
    for (auto const& shape : shapes) {
        std::printf("  %s\n", shape.name.c_str());
        for (int stage = Reading; stage < StageCount; ++stage) {
            double const growth = perElement(shape, stage) / perElement(reference, stage);
            double const xmlGrowth = perElement(shape, ReadXml) / perElement(reference, ReadXml);
            std::printf("    %-36s %8.2f\n", stageNames[stage], growth / xmlGrowth);
        }
    }
    return 0;
}
