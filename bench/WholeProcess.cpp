/*
 * Runs two programs on the same file alternately through wallSecondsOf() and prints the median
 * time of each and the median, lowest and highest of their ratios.
 */
#include "WholeProcess.hpp"

#include "Median.hpp"
#include "Processes.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

void compareProcesses(std::string const& generator, std::string const& parseOnly,
                      std::string const& file, int pairs) {
    std::vector<std::string> const generating{generator, file};
    std::vector<std::string> const parsing{parseOnly, file};
    // Not counted: it brings the file and both programs into the page cache.
    wallSecondsOf(generating);
    wallSecondsOf(parsing);

    std::vector<double> generatorSeconds, parseOnlySeconds, ratios;
    // `pairs` must be at least 1, since the lowest and highest ratio are read through iterators
    // that an empty list does not have.
    for (int pair = 0; pair < pairs; ++pair) {
        generatorSeconds.push_back(wallSecondsOf(generating));
        parseOnlySeconds.push_back(wallSecondsOf(parsing));
        // Taken within a pair, so load that slows both neighbours largely cancels out. Times 30/10
        // and 40/20 give ratios 3 and 2.
        ratios.push_back(generatorSeconds.back() / parseOnlySeconds.back());
    }
    std::printf("\nWhole processes on the reference description, %d pairs run in turn\n", pairs);
    std::printf("  %-58s %8.1f ms\n", "example generator, its pieces to /dev/null (median)",
                median(generatorSeconds) * 1e3);
    std::printf("  %-58s %8.1f ms\n", "parse-only process (median)",
                median(parseOnlySeconds) * 1e3);
    std::printf("  %-58s %8.2f (pairs %.2f to %.2f)\n",
                "example process / parse-only process, median ratio", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    std::fflush(stdout);
}

} // namespace bench
