#include "sim/FixedVec2.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace sim {

namespace {

using wide::Int128;
using wide::UInt128;

// All ones for a negative value, zero otherwise.
std::uint64_t SignMask(Fixed f) {
    return static_cast<std::uint64_t>(f.Raw() >> 63);
}

std::uint64_t AbsRaw(Fixed f) {
    const std::int64_t raw = f.Raw();
    return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
}

// atan(2^-i) in degrees as raw Fixed values, rounded to nearest; past i = 38 they are below
// half a raw unit.
constexpr std::int64_t kAtanDegrees[] = {
    193273528320,
    114096026022,
    60285206653,
    30601712202,
    15360239180,
    7687607525,
    3844741810,
    1922488225,
    961258780,
    480631223,
    240315841,
    120157949,
    60078978,
    30039490,
    15019745,
    7509872,
    3754936,
    1877468,
    938734,
    469367,
    234684,
    117342,
    58671,
    29335,
    14668,
    7334,
    3667,
    1833,
    917,
    458,
    229,
    115,
    57,
    29,
    14,
    7,
    4,
    2,
    1,
};

constexpr std::int64_t kNinetyDegreesRaw = std::int64_t{90} << Fixed::kFractionBits;

// Scales a vector by a power of two so that its larger component lies in [2^30, 2^31): the
// direction is kept while dot and cross products fit comfortably in 64 bits.
void ScaleForAngle(FixedVec2 v, std::int64_t& x, std::int64_t& y) {
    const std::uint64_t largest = std::max(AbsRaw(v.x), AbsRaw(v.y));
    const int shift = std::countl_zero(largest) - 33;
    const std::int64_t rx = v.x.Raw();
    const std::int64_t ry = v.y.Raw();
    if (shift >= 0) {
        x = static_cast<std::int64_t>(static_cast<std::uint64_t>(rx) << shift);
        y = static_cast<std::int64_t>(static_cast<std::uint64_t>(ry) << shift);
    } else {
        x = rx >> -shift;
        y = ry >> -shift;
    }
}

}  // namespace

Fixed FixedVec2::Magnitude() const {
    const UInt128 ax = AbsRaw(x);
    const UInt128 ay = AbsRaw(y);
    const std::uint64_t root = wide::Isqrt128(ax * ax + ay * ay);
    if (root > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Fixed::Max();
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(root));
}

namespace {

// The unit vector of (x, y), and its length when asked for.
inline FixedVec2 UnitOf(Fixed x, Fixed y, Fixed* length) {
    // Every step here waits on the one before, so each is kept short: signs by masks rather than
    // branches, the larger component's top bit from both at once.
    const std::uint64_t signX = SignMask(x);
    const std::uint64_t signY = SignMask(y);
    std::uint64_t ax = (static_cast<std::uint64_t>(x.Raw()) ^ signX) - signX;
    std::uint64_t ay = (static_cast<std::uint64_t>(y.Raw()) ^ signY) - signY;
    const std::uint64_t either = ax | ay;  // its top bit is the larger component's
    if (either == 0) {
        if (length != nullptr) {
            *length = Fixed(0);
        }
        return FixedVec2::Zero();
    }
    // Lift small vectors to the top of the range first (the larger component into
    // [2^62, 2^63]): the squared length is then known to 60 bits from its top 64, so a vector a
    // few raw units long normalizes as precisely as a long one.
    const int shift = std::max(0, std::countl_zero(either) - 1);
    ax <<= shift;
    ay <<= shift;
    const auto top = static_cast<std::uint64_t>(
        (static_cast<UInt128>(ax) * ax + static_cast<UInt128>(ay) * ay) >> 64);
    // The top lies in [2^60, 2^63]; below 2^62 it is shifted by two into the inverse root's
    // range, so that 1 / sqrt(top) = 2^half * inverse / 2^94. The factor 2^half goes on the other
    // operand of each product, which has room for it: it is below 2^63 whenever the top is below
    // 2^62. The shifts that remain are constant.
    const int half = top < (std::uint64_t{1} << 62) ? 1 : 0;
    const std::uint64_t inverse = wide::InverseSqrt(half != 0 ? top << 2 : top);
    // With the length L = 2^32 sqrt(top), a component c becomes c * 2^32 / L = c / sqrt(top).
    const auto unit = [inverse, half](std::uint64_t component, std::uint64_t sign) {
        const auto magnitude =
            static_cast<std::uint64_t>((static_cast<UInt128>(component << half) * inverse) >> 94);
        return Fixed::FromRaw(static_cast<std::int64_t>((magnitude ^ sign) - sign));
    };
    if (length != nullptr) {
        // And L itself, taken back down by the lift: top / sqrt(top) * 2^32 / 2^shift.
        const std::uint64_t lengthRaw =
            static_cast<std::uint64_t>((static_cast<UInt128>(top << half) * inverse) >> 62) >>
            shift;
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        *length = lengthRaw > kLargest ? Fixed::Max()
                                       : Fixed::FromRaw(static_cast<std::int64_t>(lengthRaw));
    }
    return {unit(ax, signX), unit(ay, signY)};
}

}  // namespace

FixedVec2 FixedVec2::Normalized() const {
    return UnitOf(x, y, nullptr);
}

FixedVec2 FixedVec2::Normalized(Fixed& length) const {
    return UnitOf(x, y, &length);
}

Fixed FixedVec2::Angle(FixedVec2 from, FixedVec2 to) {
    if (from == Zero() || to == Zero()) {
        return Fixed::FromRaw(kNinetyDegreesRaw);
    }
    std::int64_t ax = 0;
    std::int64_t ay = 0;
    std::int64_t bx = 0;
    std::int64_t by = 0;
    ScaleForAngle(from, ax, ay);
    ScaleForAngle(to, bx, by);
    // Both products are below 2^62 in size; a quarter of them leaves room for the growth of the
    // rotations below.
    std::int64_t px = (ax * bx + ay * by) >> 2;
    const std::int64_t cross = (ax * by - ay * bx) >> 2;
    std::int64_t py = cross < 0 ? -cross : cross;
    std::int64_t angle = 0;
    if (px < 0) {
        // Turn a quarter clockwise so the vector lies in the first quadrant.
        const std::int64_t turned = py;
        py = -px;
        px = turned;
        angle = kNinetyDegreesRaw;
    }
    // Vectoring rotations: each step turns the vector toward the x axis by atan(2^-i) and keeps
    // count of the turn.
    int i = 0;
    for (const std::int64_t step : kAtanDegrees) {
        const std::int64_t nx = py > 0 ? px + (py >> i) : px - (py >> i);
        const std::int64_t ny = py > 0 ? py - (px >> i) : py + (px >> i);
        angle += py > 0 ? step : -step;
        px = nx;
        py = ny;
        ++i;
    }
    return Fixed::FromRaw(std::clamp<std::int64_t>(angle, 0, 2 * kNinetyDegreesRaw));
}

}  // namespace sim
