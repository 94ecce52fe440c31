#pragma once

#include <cstddef>

namespace bench {

// Makes glibc's allocator take in the blocks freed so far, outside any timed
// stage, so that no stage pays for an earlier pass's release.
void settleFreedMemory();

// Bytes of freed blocks glibc still holds in its fast bins: what its next
// large allocation would stop to consolidate.
std::size_t pendingFastBinBytes();

} // namespace bench
