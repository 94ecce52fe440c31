/*
 * Turns measured passes into printed tables: printMeasured lists the stages of one description,
 * printTargets sets other descriptions against a reference. Within a table, times are given as
 * multiples of the same pass's read_xml; between descriptions they are first divided by the
 * element count, so that size alone does not show. Both flush standard output when done.
 */
#include "Report.hpp"

#include <cctype>
#include <cstdio>

namespace bench {

namespace {

// `pass` is already the chosen one; `passes` only decides the wording. A stage of 20 ms beside a
// read_xml of 8 ms shows as 2.50.
void printPass(char const* title, int passes, Pass const& pass) {
    double const readXml = pass.seconds[ReadXml];
    if (passes == 1) {
        std::printf("  %s, one pass", title);
    } else {
        std::printf("  %s, median of %d passes by total time", title, passes);
    }
    std::printf("; %zu freed bytes pending at its start\n", pass.pendingAtStart);
    std::printf("    %-34s %10s %11s %12s\n", "stage", "ms", "x read_xml", "page faults");
    for (int stage = 0; stage < StageCount; ++stage) {
        std::printf("    %-34s %10.2f %11.2f %12ld\n", stageNames[stage], pass.seconds[stage] * 1e3,
                    pass.seconds[stage] / readXml, pass.faults[stage]);
    }
    std::printf("    %-34s %10.2f %11.2f\n", "reading to graph, together",
                readingToGraph(pass) * 1e3, readingToGraph(pass) / readXml);
    std::printf("    %-34s %10.2f %11.2f\n", "the whole pass", total(pass) * 1e3,
                total(pass) / readXml);
}

// Taken from the steady pass because `first` stays all zeros when no first passes were run. The
// casts keep the fraction: 150 bytes from 100 give 1.5, not 1.
double graphBytesPerInputByte(Measured const& measured) {
    return static_cast<double>(measured.steady.graphBytes) / static_cast<double>(measured.bytes);
}

double perElement(Measured const& measured, double seconds) {
    return seconds / static_cast<double>(measured.elements);
}

// A figure of the steady state and of the first pass, side by side.
template <class Figure> void printBoth(char const* label, Figure figure) {
    // `figure` is told which member to read instead of being given a Pass, so that one formula can
    // take the same kind of pass from two descriptions.
    std::printf("    %-58s %8.2f %8.2f\n", label, figure(&Measured::steady),
                figure(&Measured::first));
}

} // namespace

std::size_t elementsIn(std::string const& text) {
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        // A letter after '<' marks a start tag, so "<a><b/></a>" counts 2, and end tags, comments
        // and declarations are passed over. The bound covers a '<' that ends the text; the cast is
        // needed because std::isalpha is undefined for negative values.
        if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1]))) {
            ++count;
        }
    }
    return count;
}

void printMeasured(Measured const& measured) {
    std::printf("\n%s: %zu elements, %zu bytes; the graph data writes %zu bytes, %.2f per input "
                "byte\n",
                measured.name.c_str(), measured.elements, measured.bytes,
                measured.steady.graphBytes, graphBytesPerInputByte(measured));
    printPass("steady state", measured.steadyPasses, measured.steady);
    // Without first passes read_xml would be zero here, and the table would divide by it.
    if (measured.firstPasses > 0) {
        printPass("first pass of a fresh process", measured.firstPasses, measured.first);
    }
    std::fflush(stdout);
}

// The reference needs both its steady and its first pass filled in, as each column divides by one
// of them. A null description just drops its section.
void printTargets(Measured const& reference, Measured const* large, Measured const* chain,
                  Measured const* nesting) {
    using Which = Pass Measured::*;
    std::printf("\nFigures the targets are stated in %42s %8s\n", "steady", "first");

    std::printf("  %s\n", reference.name.c_str());
    printBoth("reading to graph, together, x read_xml", [&](Which which) {
        Pass const& pass = reference.*which;
        return readingToGraph(pass) / pass.seconds[ReadXml];
    });
    printBoth("writing back (dump), x read_xml", [&](Which which) {
        Pass const& pass = reference.*which;
        return pass.seconds[Dump] / pass.seconds[ReadXml];
    });

    if (large) {
        std::printf("  from %s to %s:\n  growth per element, x read_xml's growth per element\n",
                    reference.name.c_str(), large->name.c_str());
        // Starts after read_xml, whose growth relative to itself would be 1 by definition.
        for (int stage = Reading; stage < StageCount; ++stage) {
            printBoth(stageNames[stage], [&](Which which) {
                Pass const& from = reference.*which;
                Pass const& to = large->*which;
                // Example: 100 ms for 10 000 elements is 10 µs each, 1500 ms for 100 000 is 15 µs,
                // a growth of 1.5. If read_xml grew by 1.2, the figure is 1.25; 1.00 means the
                // stage scales just as the parser does.
                auto const growth = [&](int of) {
                    return perElement(*large, to.seconds[of]) /
                           perElement(reference, from.seconds[of]);
                };
                return growth(stage) / growth(ReadXml);
            });
        }
    }
    if (chain) {
        std::printf("  %s\n", chain->name.c_str());
        // Not divided by read_xml: 2.00 means that an element of the chain costs twice the set-up
        // time of one in the reference.
        printBoth("set-up per element, x the reference's", [&](Which which) {
            return perElement(*chain, (chain->*which).seconds[SetUp]) /
                   perElement(reference, (reference.*which).seconds[SetUp]);
        });
    }
    if (nesting) {
        std::printf("  %s\n", nesting->name.c_str());
        printBoth("reading to graph per element, x the reference's", [&](Which which) {
            return perElement(*nesting, readingToGraph(nesting->*which)) /
                   perElement(reference, readingToGraph(reference.*which));
        });
        // One column only, since this counts bytes written, not time, and comes from the steady
        // pass alone.
        std::printf("    %-58s %8.2f\n", "graph bytes per input byte, x the reference's",
                    graphBytesPerInputByte(*nesting) / graphBytesPerInputByte(reference));
    }
    std::fflush(stdout);
}

} // namespace bench
