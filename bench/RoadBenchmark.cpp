// Times every stage of a generator's road through the library on synthetic
// descriptions, each stage also as a multiple of Boost's read_xml of the same
// text in the same pass:
//
//   options-road-benchmark [--quick] [--only SHAPE]
//   options-road-benchmark --write-description FILE
//   options-road-benchmark --compare-processes GENERATOR PARSE_ONLY FILE [--quick]
//   options-road-benchmark --check PARSE_ONLY FILE [--quick]
//
// Every counted pass runs in a process of its own, this program run again,
// so that no timed stage takes in blocks another pass freed. Per description
// it prints the median steady-state pass (after an uncounted pass) and the
// median first pass of a fresh process, each whole; then the figures the
// targets are stated in. --quick runs fewer passes and leaves out the largest
// description. --only runs one shape's steady passes in this process, for a
// profiler: groups, large, group, chain or nesting.
//
// --write-description writes the reference description (10 000 options in
// groups of 200); --compare-processes times the example generator's whole
// process against the parse-only process on such a file; --check compares
// the benchmark's read_xml with the parse-only process and with itself
// under mxfast=0.

#include "Check.hpp"
#include "Passes.hpp"
#include "Report.hpp"
#include "Shapes.hpp"
#include "WholeProcess.hpp"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace bench;

struct Shape {
    char const* key;
    char const* name;
    std::function<std::string()> make;
    // Left out by --quick.
    bool large;
};

std::vector<Shape> const shapes{
    {"groups", "10 000 options in groups of 200", [] { return manyGroups(10000, 200); }, false},
    {"large", "100 000 options in groups of 200", [] { return manyGroups(100000, 200); }, true},
    {"group", "one group of 10 000 options", [] { return manyGroups(10000, 10000); }, false},
    {"chain", "a chain of 50 groups, each naming the one before three times",
     [] { return dependencyChain(50, 200); }, false},
    {"nesting", "2 000 nested conditions, in a predicate definition and a constraint",
     [] { return deepNesting(2000, 200); }, false},
};

Shape const* shapeNamed(std::string const& key) {
    for (auto const& shape : shapes) {
        if (key == shape.key) {
            return &shape;
        }
    }
    return nullptr;
}

Measured describing(Shape const& shape, std::string const& text) {
    Measured measured;
    measured.name = shape.name;
    measured.elements = elementsIn(text);
    measured.bytes = text.size();
    return measured;
}

Measured measureInOwnProcesses(Shape const& shape, std::string const& text, int passes) {
    Measured measured = describing(shape, text);
    measured.steadyPasses = passes;
    measured.firstPasses = passes;
    std::vector<Pass> steady, first;
    // In turn, so that a slower spell of the machine falls on both alike.
    for (int pass = 0; pass < passes; ++pass) {
        steady.push_back(passInOwnProcess(text, Start::Steady));
        first.push_back(passInOwnProcess(text, Start::Fresh));
    }
    measured.steady = medianPass(steady);
    measured.first = medianPass(first);
    return measured;
}

int runAll(bool quick) {
    int const passes = quick ? 3 : 7;
    int const largePasses = 5;
    // Every text first: the measuring processes are given them, and nothing
    // else happens here.
    std::vector<std::pair<Shape const*, std::string>> texts;
    for (auto const& shape : shapes) {
        if (!(quick && shape.large)) {
            texts.emplace_back(&shape, shape.make());
        }
    }
    std::printf("Each pass runs in a process of its own. Steady state: after an uncounted pass, "
                "its release\nand the settling of what it freed. First pass: a fresh process's "
                "only pass.\n");
    std::fflush(stdout);
    std::vector<std::pair<Shape const*, Measured>> results;
    for (auto const& [shape, text] : texts) {
        results.emplace_back(
            shape, measureInOwnProcesses(*shape, text, shape->large ? largePasses : passes));
        printMeasured(results.back().second);
    }
    auto const find = [&](std::string const& key) -> Measured const* {
        for (auto const& [shape, measured] : results) {
            if (key == shape->key) {
                return &measured;
            }
        }
        return nullptr;
    };
    printTargets(*find("groups"), find("large"), find("chain"), find("nesting"));
    return 0;
}

// In this process, so that a profiler of the program sees the passes.
int runOne(Shape const& shape, bool quick) {
    std::string const text = shape.make();
    Measured measured = describing(shape, text);
    measured.steadyPasses = quick ? 1 : 3;
    std::vector<Pass> steady;
    for (int pass = 0; pass < measured.steadyPasses; ++pass) {
        steady.push_back(passHere(text, Start::Steady));
    }
    measured.steady = medianPass(steady);
    std::printf("One shape, its steady passes run in this process.\n");
    printMeasured(measured);
    return 0;
}

int writeDescription(std::string const& file) {
    std::ofstream out(file, std::ios::binary);
    out << shapes.front().make();
    out.close();
    if (!out) {
        std::fprintf(stderr, "options-road-benchmark: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: options-road-benchmark [--quick] [--only SHAPE]\n"
                 "       options-road-benchmark --write-description FILE\n"
                 "       options-road-benchmark --compare-processes GENERATOR PARSE_ONLY FILE "
                 "[--quick]\n"
                 "       options-road-benchmark --check PARSE_ONLY FILE [--quick]\n"
                 "  SHAPE: groups, large, group, chain or nesting\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == measuringOption) {
        return measureFromInput(arguments[1]);
    }
    bool quick = false;
    std::vector<std::string> rest;
    for (auto const& argument : arguments) {
        if (argument == "--quick") {
            quick = true;
        } else {
            rest.push_back(argument);
        }
    }
    if (rest.empty()) {
        return runAll(quick);
    }
    std::string const& mode = rest[0];
    if (mode == "--only" && rest.size() == 2) {
        Shape const* shape = shapeNamed(rest[1]);
        if (!shape) {
            std::fprintf(stderr, "options-road-benchmark: unknown shape '%s'\n", rest[1].c_str());
            return usage();
        }
        return runOne(*shape, quick);
    }
    if (mode == "--write-description" && rest.size() == 2) {
        return writeDescription(rest[1]);
    }
    if (mode == "--compare-processes" && rest.size() == 4) {
        compareProcesses(rest[1], rest[2], rest[3], quick ? 7 : 11);
        return 0;
    }
    if (mode == "--check" && rest.size() == 3) {
        return checkReadXml(rest[1], rest[2], quick ? 5 : 9) ? 0 : 1;
    }
    return usage();
}
