#include "sim/StateHash.hpp"

#include <cstring>

namespace sim {

namespace {

std::uint64_t LoadWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

void StateHash::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const std::size_t words = size / kWord;
    // The lanes in the order the coming words use them, held in locals for the run.
    std::uint64_t lane[kLanes];
    for (std::size_t i = 0; i < kLanes; ++i) {
        lane[i] = lanes_[(count_ + i) % kLanes];
    }
    std::size_t k = 0;
    for (; k + kLanes <= words; k += kLanes) {
        for (std::size_t i = 0; i < kLanes; ++i) {
            lane[i] = Mix(lane[i], LoadWord(bytes + (k + i) * kWord));
        }
    }
    for (std::size_t i = 0; k < words; ++i, ++k) {
        lane[i] = Mix(lane[i], LoadWord(bytes + k * kWord));
    }
    for (std::size_t i = 0; i < kLanes; ++i) {
        lanes_[(count_ + i) % kLanes] = lane[i];
    }
    count_ += words;
    if (const std::size_t tail = size % kWord; tail > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + words * kWord, tail);
        Add(word ^ (static_cast<std::uint64_t>(tail) << 56));
    }
}

std::uint64_t StateHash::Value() const {
    // The lanes are folded in one after another, like words, so that swapping two lanes'
    // words changes the result; then a final mix, so that hashes of short, similar states still
    // differ in every bit.
    std::uint64_t z = count_ * 0xD6E8FEB86659FD93ULL;
    for (const std::uint64_t lane : lanes_) {
        z = Mix(z, lane);
    }
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace sim
