#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "sim/Fixed.hpp"

namespace sim {

// A 64-bit running hash of simulation state: words go in one at a time and every bit of each
// word affects the result, so a single raw unit of difference anywhere shows.
class StateHash {
  public:
    void Add(std::uint64_t word) {
        state_ = std::rotl(state_ ^ (word * 0x9E3779B97F4A7C15ULL), 27) * 0xC2B2AE3D27D4EB4FULL +
                 0x165667B19E3779F9ULL;
        ++count_;
    }
    void Add(Fixed value) { Add(static_cast<std::uint64_t>(value.Raw())); }
    void AddBytes(const void* data, std::size_t size);
    std::uint64_t Value() const;

  private:
    std::uint64_t state_ = 0x243F6A8885A308D3ULL;
    std::uint64_t count_ = 0;
};

}  // namespace sim
