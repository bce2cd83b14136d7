#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Integer helpers the fixed-point types and the physics share. Everything here is exact integer
// arithmetic, so results are identical on every machine and in every build.
namespace sim::wide {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// The smallest x with x * x >= value (below 2^126), by bisection; for the tables below, built at
// compile time.
consteval std::uint64_t CeilSqrt(UInt128 value) {
    std::uint64_t lo = 0;
    std::uint64_t hi = std::uint64_t{1} << 63;
    while (lo < hi) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (static_cast<UInt128>(mid) * mid >= value) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// Lookup seeds for the square root: ceil(sqrt((i + 1) * 2^56)) for i = 64..255, an estimate a
// little above the root of any 64-bit value whose top eight bits (after an even shift) are i.
consteval std::uint32_t SeedFor(unsigned top) {
    const std::uint64_t root = CeilSqrt(static_cast<UInt128>(top + 1) << 56);
    return static_cast<std::uint32_t>(root > 0xFFFFFFFFu ? 0xFFFFFFFFu : root);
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
    if (!std::is_constant_evaluated() && (n >> 104) == 0) {
        // The double square root lands within a unit or two of the answer below 2^104 (distances
        // of a million units), and integer steps finish the job: a handful of products where
        // Newton's method takes a chain of 128-bit divisions, whose speed differs from one
        // processor to the next far more than that of products. The square goes to double by
        // its halves: a direct conversion of a 128-bit integer is a library call.
        const double square =
            static_cast<double>(high) * 0x1p64 + static_cast<double>(static_cast<std::uint64_t>(n));
        auto r = static_cast<std::uint64_t>(std::sqrt(square));
        while (static_cast<UInt128>(r) * r > n) {
            --r;
        }
        while (static_cast<UInt128>(r + 1) * (r + 1) <= n) {
            ++r;
        }
        return r;
    }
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

// 2^94 / sqrt(k * 2^55) for k in [128, 512], to 2^-59 of itself: 8 * ceil(sqrt(2^127 / k)).
consteval std::uint64_t InverseRootAt(unsigned k) {
    return 8 * CeilSqrt((UInt128{1} << 127) / k);
}

// Lookup lines for the inverse square root, one per interval [i * 2^56, (i + 1) * 2^56) of m,
// i = 64..255: the chord of 2^94 / sqrt(m) between the ends, lowered by half its largest distance
// from the curve (at the middle), which keeps the line within 2^-16 of the curve across the
// interval. The slope is the chord's drop over the interval divided by 2^25.
struct InverseSqrtLines {
    std::uint64_t start[192];
    std::uint32_t slope[192];
    consteval InverseSqrtLines() : start{}, slope{} {
        for (unsigned i = 0; i < 192; ++i) {
            const std::uint64_t left = InverseRootAt(2 * (i + 64));
            const std::uint64_t middle = InverseRootAt(2 * (i + 64) + 1);
            const std::uint64_t right = InverseRootAt(2 * (i + 64) + 2);
            start[i] = left - ((left + right) / 2 - middle) / 2;
            slope[i] = static_cast<std::uint32_t>((left - right) >> 25);
        }
    }
};

inline constexpr InverseSqrtLines kInverseSqrtLines{};

// 2^94 / sqrt(m) for m in [2^62, 2^64), in multiplications only. The table line gives 2^-16; each
// Newton step g <- g * (3 - m * g^2) / 2 squares the relative error (2^-32, then 2^-63) and ends
// below the exact value, and the truncations of the products move it by at most 2^-60 either
// way. Raising the second estimate by 2^-58 of itself therefore gives a result that is never
// below the exact value and at most 2^-57 above it.
constexpr std::uint64_t InverseSqrt(std::uint64_t m) {
    constexpr std::uint64_t kThree = std::uint64_t{3} << 60;  // 3 at the scale of m * g^2
    const std::size_t line = (m >> 56) - 64;
    const std::uint64_t along = (m & ((std::uint64_t{1} << 56) - 1)) >> 24;  // 32 bits
    std::uint64_t g =
        kInverseSqrtLines.start[line] - ((kInverseSqrtLines.slope[line] * along) >> 7);
    for (int step = 0; step < 2; ++step) {
        const auto g2 = static_cast<std::uint64_t>((static_cast<UInt128>(g) * g) >> 64);
        const auto mg2 = static_cast<std::uint64_t>((static_cast<UInt128>(m) * g2) >> 64);
        g = static_cast<std::uint64_t>((static_cast<UInt128>(g) * (kThree - mg2)) >> 61);
    }
    return g + (g >> 58);
}

// The fixed-point product rule: the 128-bit product of the raw values shifted down by 32,
// which rounds toward minus infinity. The middle 64 bits are put together from the two halves
// with plain shifts, which the processor runs faster than one double-width shift. On x86-64 the
// halves come straight from the one multiply instruction: GCC otherwise passes a 128-bit value
// through the stack, which sits in the way of every product in the solver.
constexpr std::int64_t MulRaw(std::int64_t a, std::int64_t b) {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
#if defined(__x86_64__)
    if (!std::is_constant_evaluated()) {
        asm("imulq %3" : "=a"(low), "=d"(high) : "a"(a), "rm"(b) : "cc");
        return static_cast<std::int64_t>((high << 32) | (low >> 32));
    }
#endif
    const Int128 product = static_cast<Int128>(a) * b;
    high = static_cast<std::uint64_t>(product >> 64);
    low = static_cast<std::uint64_t>(product);
    return static_cast<std::int64_t>((high << 32) | (low >> 32));
}

}  // namespace sim::wide
