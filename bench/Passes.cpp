/*
 * Runs a pass in this process or in a child that is this same program, and carries the text and
 * the result between the two as raw bytes. passInOwnProcess sends an eight-byte size and then the
 * text; measureFromInput, in the child, reads them in that order, runs passHere and writes the
 * Pass back. Both ends are one executable, so the layouts agree without conversion.
 */
#include "Passes.hpp"

#include "Heap.hpp"
#include "Processes.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace bench {

namespace {

char const* startName(Start start) {
    return start == Start::Steady ? "steady" : "fresh";
}

// A pipe may deliver less than asked, ten bytes as six and then four, so the loop moves on until
// `size` is used up. Input that ends early gives false.
bool readExactly(int descriptor, char* into, std::size_t size) {
    while (size > 0) {
        auto const count = ::read(descriptor, into, size);
        if (count <= 0) {
            return false;
        }
        into += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

bool writeExactly(int descriptor, char const* from, std::size_t size) {
    while (size > 0) {
        auto const count = ::write(descriptor, from, size);
        if (count <= 0) {
            return false;
        }
        from += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

Pass passHere(std::string const& text, Start start) {
    if (start == Start::Steady) {
        // This result is dropped. Settling has to follow it, since the pass's own release leaves
        // the freed blocks.
        runRoad(text);
        settleFreedMemory();
    }
    return runRoad(text);
}

Pass passInOwnProcess(std::string const& text, Start start,
                      std::vector<std::string> const& environment) {
    // The size first, so that the measuring process holds the text in one
    // block it never frees.
    std::uint64_t const size = text.size();
    std::string input(reinterpret_cast<char const*>(&size), sizeof size);
    input += text;
    // Until it executes the new program, the child is still this one, so the path leads to the
    // running binary whatever the working directory.
    auto const output =
        outputOf({"/proc/self/exe", measuringOption, startName(start)}, input, environment);
    Pass pass{};
    // Anything else the child printed to standard output would change this size, so measuring mode
    // must write the Pass alone.
    if (output.size() != sizeof pass) {
        std::fprintf(stderr, "options-road-benchmark: a measuring process answered %zu bytes\n",
                     output.size());
        std::exit(1);
    }
    std::memcpy(&pass, output.data(), sizeof pass);
    return pass;
}

int measureFromInput(std::string const& start) {
    if (start != startName(Start::Steady) && start != startName(Start::Fresh)) {
        return 2;
    }
    std::uint64_t size = 0;
    if (!readExactly(STDIN_FILENO, reinterpret_cast<char*>(&size), sizeof size)) {
        return 1;
    }
    std::string text(size, '\0');
    if (!readExactly(STDIN_FILENO, text.data(), text.size())) {
        return 1;
    }
    Pass const pass =
        passHere(text, start == startName(Start::Steady) ? Start::Steady : Start::Fresh);
    return writeExactly(STDOUT_FILENO, reinterpret_cast<char const*>(&pass), sizeof pass) ? 0 : 1;
}

// `passes` must not be empty. Of four, the one at index 2 is taken, the upper of the middle two.
Pass medianPass(std::vector<Pass> passes) {
    std::sort(passes.begin(), passes.end(),
              [](Pass const& left, Pass const& right) { return total(left) < total(right); });
    return passes[passes.size() / 2];
}

} // namespace bench
