#include "sim/StateHash.hpp"

#include <algorithm>

// The hash is compiled in here rather than called in the shared library, so that the short
// inputs of small scenes cost no call through the dynamic linker.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace sim {

void StateHash::Grow(std::size_t more) {
    bytes_.resize(std::max(2 * bytes_.size(), size_ + more));
}

std::uint64_t StateHash::Value() const {
    return XXH3_64bits(bytes_.data(), size_);
}

}  // namespace sim
