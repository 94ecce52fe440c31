/*
 * Runs five measurements per round, four of them benchmark passes in child processes and one a
 * separate parse-only program, then reduces each series to a median and prints figures and ratios.
 * The text is read once and piped to the four passes, while the parse-only program opens the file
 * by its path.
 */
#include "Check.hpp"

#include "Median.hpp"
#include "Passes.hpp"
#include "Processes.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace bench {

namespace {

// Handed to the child's environment because glibc reads its tunables as a process starts. It
// replaces a whole GLIBC_TUNABLES entry, so other tunables the caller had set there do not reach
// these passes.
std::vector<std::string> const withoutFastBins{"GLIBC_TUNABLES=glibc.malloc.mxfast=0"};

std::string contentsOf(std::string const& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The widths match the heading row printed by checkReadXml; change both together.
void printFigure(char const* label, Pass const& pass) {
    std::printf("  %-52s %9.2f %12ld %14zu\n", label, pass.seconds[ReadXml] * 1e3,
                pass.faults[ReadXml], pass.pendingAtStart);
}

// The order of the two values matters: 7.6 against 10 gives 0.76 and agrees, 10 against 7.6 gives
// 1.32 and does not. A zero `against` gives infinity or NaN, and neither agrees.
bool printAgreement(char const* label, double measured, double against) {
    double const ratio = measured / against;
    bool const agrees = std::fabs(ratio - 1) <= 0.25;
    std::printf("  %-52s %9.2f  %s\n", label, ratio, agrees ? "within 25%" : "NOT within 25%");
    return agrees;
}

} // namespace

bool checkReadXml(std::string const& parseOnly, std::string const& file, int rounds) {
    auto const text = contentsOf(file);
    std::vector<Pass> steady, first, steadyWithout, firstWithout;
    std::vector<double> parsing;
    // In turn, so that a slower spell of the machine falls on every measure
    // alike.
    for (int round = 0; round < rounds; ++round) {
        steady.push_back(passInOwnProcess(text, Start::Steady));
        steadyWithout.push_back(passInOwnProcess(text, Start::Steady, withoutFastBins));
        first.push_back(passInOwnProcess(text, Start::Fresh));
        firstWithout.push_back(passInOwnProcess(text, Start::Fresh, withoutFastBins));
        // The program prints milliseconds, the passes hold seconds: "12.345" becomes 0.012345.
        // std::stod stops at the line's end.
        parsing.push_back(std::stod(outputOf({parseOnly, file, "--time"})) / 1e3);
    }
    // These passes are picked by their total time, so their read_xml need not be the median
    // read_xml; the parse-only figure is a median of read_xml alone. Both kinds index into their
    // vector, so `rounds` must be at least 1.
    Pass const steadyPass = medianPass(steady);
    Pass const firstPass = medianPass(first);
    Pass const steadyWithoutPass = medianPass(steadyWithout);
    Pass const firstWithoutPass = medianPass(firstWithout);
    double const parseOnlySeconds = median(parsing);

    std::printf("read_xml of %s (%zu bytes); the benchmark's figures are those of its median "
                "pass, each median of %d rounds run in turn\n",
                file.c_str(), text.size(), rounds);
    std::printf("  %-52s %9s %12s %14s\n", "", "ms", "page faults", "pending bytes");
    printFigure("benchmark, steady state", steadyPass);
    printFigure("benchmark, first pass of a fresh process", firstPass);
    printFigure("benchmark under mxfast=0, steady state", steadyWithoutPass);
    printFigure("benchmark under mxfast=0, first pass", firstWithoutPass);
    std::printf("  %-52s %9.2f\n", "parse-only process, its one read_xml", parseOnlySeconds * 1e3);
    std::printf("  (pending bytes: freed bytes in glibc's fast bins when the pass began)\n");

    std::printf("Ratios\n");
    bool agrees = true;
    // `&=` rather than `&&`, so that every ratio is printed even after one has disagreed.
    agrees &= printAgreement("first pass / parse-only process", firstPass.seconds[ReadXml],
                             parseOnlySeconds);
    agrees &= printAgreement("steady state / itself under mxfast=0", steadyPass.seconds[ReadXml],
                             steadyWithoutPass.seconds[ReadXml]);
    agrees &= printAgreement("first pass / itself under mxfast=0", firstPass.seconds[ReadXml],
                             firstWithoutPass.seconds[ReadXml]);
    // Not a check: the parse-only process pays its heap's page faults, as
    // the first pass does; the steady state has none to pay.
    std::printf("  %-52s %9.2f  (no page faults to pay)\n", "steady state / parse-only process",
                steadyPass.seconds[ReadXml] / parseOnlySeconds);
    return agrees;
}

} // namespace bench
