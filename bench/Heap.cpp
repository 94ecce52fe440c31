#include "Heap.hpp"

#include <cstdlib>
#include <malloc.h>

namespace bench {

namespace {

// Above glibc's small bins and its thread cache, far below the mmap
// threshold: a request the heap serves, and that consolidates the fast bins
// first.
std::size_t const settlingRequest = 4096;

// The settling blocks, each holding the one asked for before it. They are
// kept: freed, one would merge with the free space around it, and glibc
// could then return the top of the heap to the system, which the next pass
// would pay for again in page faults.
void* keptBlocks = nullptr;

} // namespace

void settleFreedMemory() {
    auto* const block = static_cast<void**>(std::malloc(settlingRequest));
    if (block) {
        *block = keptBlocks;
        keptBlocks = block;
    }
}

std::size_t pendingFastBinBytes() {
    return mallinfo2().fsmblks;
}

} // namespace bench
