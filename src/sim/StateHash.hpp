#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "sim/Fixed.hpp"

namespace sim {

// A 64-bit running hash of simulation state: words go in one at a time and every bit of each
// word affects the result, so a single raw unit of difference anywhere shows.
//
// Word k of the stream goes to lane k mod 4. The lanes do not wait on one another, so a long run
// of words (a whole column of body positions, say) is mixed four at a time; the final value
// folds the lanes together with the word count.
class StateHash {
  public:
    static constexpr std::size_t kLanes = 4;

    void Add(std::uint64_t word) {
        std::uint64_t& lane = lanes_[count_ % kLanes];
        lane = Mix(lane, word);
        ++count_;
    }
    void Add(Fixed value) { Add(static_cast<std::uint64_t>(value.Raw())); }
    // The bytes as little-endian words; a last partial word is tagged with its size.
    void AddBytes(const void* data, std::size_t size);
    std::uint64_t Value() const;

  private:
    static std::uint64_t Mix(std::uint64_t lane, std::uint64_t word) {
        return std::rotl(lane ^ (word * 0x9E3779B97F4A7C15ULL), 27) * 0xC2B2AE3D27D4EB4FULL +
               0x165667B19E3779F9ULL;
    }

    std::uint64_t lanes_[kLanes] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL,
                                    0xA4093822299F31D0ULL, 0x082EFA98EC4E6C89ULL};
    std::uint64_t count_ = 0;
};

}  // namespace sim
