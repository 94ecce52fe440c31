#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The middle value; of an even count, the upper of the two middle ones.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
