#include "sim/StateHash.hpp"

#include <cstring>

namespace sim {

void StateHash::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size >= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        Add(word);
        bytes += sizeof word;
        size -= sizeof word;
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, size);
        Add(word ^ (static_cast<std::uint64_t>(size) << 56));
    }
}

std::uint64_t StateHash::Value() const {
    // Final mix, so that hashes of short, similar states still differ in every bit.
    std::uint64_t z = state_ ^ (count_ * 0xD6E8FEB86659FD93ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace sim
