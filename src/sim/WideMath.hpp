#pragma once

#include <bit>
#include <cstdint>

// Integer helpers the fixed-point types and the physics share. Everything here is exact integer
// arithmetic, so results are identical on every machine and in every build.
namespace sim::wide {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// Lookup seeds for the square root: ceil(sqrt((i + 1) * 2^56)) for i = 64..255, an estimate a
// little above the root of any 64-bit value whose top eight bits (after an even shift) are i.
consteval std::uint32_t SeedFor(unsigned top) {
    const UInt128 value = static_cast<UInt128>(top + 1) << 56;
    std::uint64_t lo = 0;
    std::uint64_t hi = std::uint64_t{1} << 33;
    while (lo < hi) {
        const std::uint64_t mid = (lo + hi) / 2;
        if (static_cast<UInt128>(mid) * mid >= value) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return static_cast<std::uint32_t>(lo > 0xFFFFFFFFu ? 0xFFFFFFFFu : lo);
}

struct SqrtSeeds {
    std::uint32_t values[192];
    consteval SqrtSeeds() : values{} {
        for (unsigned i = 0; i < 192; ++i) {
            values[i] = SeedFor(i + 64);
        }
    }
};

inline constexpr SqrtSeeds kSqrtSeeds{};

// floor(sqrt(n)) for a 64-bit n: a table seed good to about eight bits, two Newton steps from
// above, then an exact fix-up.
constexpr std::uint64_t Isqrt64(std::uint64_t n) {
    if (n == 0) {
        return 0;
    }
    const int shift = std::countl_zero(n) & ~1;
    const std::uint64_t m = n << shift;
    std::uint64_t x = kSqrtSeeds.values[(m >> 56) - 64];
    x = (x + m / x) >> 1;
    x = (x + m / x) >> 1;
    while (static_cast<UInt128>(x) * x > m) {
        --x;
    }
    while (static_cast<UInt128>(x + 1) * (x + 1) <= m) {
        ++x;
    }
    return x >> (shift / 2);
}

// floor(sqrt(n)) for a 128-bit n.
constexpr std::uint64_t Isqrt128(UInt128 n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    if (high == 0) {
        return Isqrt64(static_cast<std::uint64_t>(n));
    }
    // Root of the top 64 bits, scaled back up, is within one unit (at that scale) of the answer;
    // Newton's method from just above it lands on the exact floor.
    const int bits = 64 - std::countl_zero(high);
    const int half = (bits + 1) / 2;
    const std::uint64_t top = Isqrt64(static_cast<std::uint64_t>(n >> (2 * half)));
    UInt128 x = static_cast<UInt128>(top + 1) << half;
    while (true) {
        const UInt128 next = (x + n / x) >> 1;
        if (next >= x) {
            break;
        }
        x = next;
    }
    return static_cast<std::uint64_t>(x);
}

// The fixed-point product rule: the 128-bit product of the raw values shifted down by 32,
// which rounds toward minus infinity.
constexpr std::int64_t MulRaw(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>((static_cast<Int128>(a) * b) >> 32);
}

}  // namespace sim::wide
