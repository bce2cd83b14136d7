#include "sim/FixedVec2.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace sim {

namespace {

using wide::Int128;
using wide::UInt128;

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

}  // namespace

void FixedVec2::ScaleForAngle(FixedVec2 v, std::int64_t& x, std::int64_t& y) {
    const std::uint64_t largest = std::max(Fixed::AbsRaw(v.x), Fixed::AbsRaw(v.y));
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

Fixed FixedVec2::Magnitude() const {
    const UInt128 ax = Fixed::AbsRaw(x);
    const UInt128 ay = Fixed::AbsRaw(y);
    const std::uint64_t root = wide::Isqrt128(ax * ax + ay * ay);
    if (root > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Fixed::Max();
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(root));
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
