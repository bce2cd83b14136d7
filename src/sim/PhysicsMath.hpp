#pragma once

// The small pieces of arithmetic and geometry that the physics world's building, contact search
// and solver share. They stay inline so that the loops of each keep them as they were.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/WideMath.hpp"

namespace sim::physics {

using wide::Int128;

// Which bodies a pass of the step moves.
constexpr int kSlowPass = 0;
constexpr int kFastPass = 1;
constexpr int kWholeWorld = -1;

inline Fixed InverseOf(Fixed mass) {
    return mass > Fixed(0) ? Fixed(1) / mass : Fixed(0);
}

// 1 / s for a positive s in one 64-bit division: 2^64 / raw is the reciprocal's raw value.
inline Fixed Reciprocal(Fixed s) {
    const auto raw = static_cast<std::uint64_t>(s.Raw());
    if (s.Raw() <= 2) {
        return s.Raw() <= 0 ? Fixed(0) : Fixed::Max();
    }
    std::uint64_t q = std::numeric_limits<std::uint64_t>::max() / raw;
    if ((q + 1) * raw == 0) {
        ++q;  // raw divides 2^64 exactly
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(q));
}

// std::clamp and std::max hand back references, which in the solver's loops became loads
// through the stack; these work on values and compile to conditional moves.
inline Fixed Clamped(Fixed value, Fixed low, Fixed high) {
    return value < low ? low : (high < value ? high : value);
}

inline Fixed AtLeastZero(Fixed value) {
    return value < Fixed(0) ? Fixed(0) : value;
}

inline Fixed SqrtFriction(Fixed friction) {
    return Fixed::Sqrt(std::max(friction, Fixed(0)));
}

// Whether a circle centred at p overlaps the point q padded to `reach`. On overlap it gives the
// direction from q toward p (the fallback when they coincide) and the separation, which is
// negative.
// The exact test, for pairs whose boxes already overlap.
inline bool Touching(Fixed dx, Fixed dy, Fixed reach, Fixed fallbackX, Fixed fallbackY, Fixed& nx,
                     Fixed& ny, Fixed& separation) {
    const Int128 distanceSquared =
        static_cast<Int128>(dx.Raw()) * dx.Raw() + static_cast<Int128>(dy.Raw()) * dy.Raw();
    if (distanceSquared >= static_cast<Int128>(reach.Raw()) * reach.Raw()) {
        return false;
    }
    if (dx == Fixed(0) && dy == Fixed(0)) {
        nx = fallbackX;
        ny = fallbackY;
        separation = -reach;
        return true;
    }
    Fixed length;
    const FixedVec2 unit = FixedVec2{dx, dy}.Normalized(length);
    nx = unit.x;
    ny = unit.y;
    separation = length - reach;
    return true;
}

// Whether a circle's box and a shape's bounds are apart: the cheap test that rejects most bodies,
// kept inline in the loops.
template <typename Shape>
inline bool OutsideBounds(const Shape& shape, Fixed x, Fixed y, Fixed r) {
    return x + r <= shape.minX || x - r >= shape.maxX || y + r <= shape.minY || y - r >= shape.maxY;
}

// Most pairs are far apart: the box test that rejects them stays inline in the loops.
inline bool Overlaps(Fixed px, Fixed py, Fixed qx, Fixed qy, Fixed reach, Fixed fallbackX,
                     Fixed fallbackY, Fixed& nx, Fixed& ny, Fixed& separation) {
    const Fixed dx = px - qx;
    const Fixed dy = py - qy;
    // |dx| >= reach as two comparisons, which also hold for the extreme values Abs saturates.
    if (dx >= reach || dx <= -reach || dy >= reach || dy <= -reach) {
        return false;
    }
    return Touching(dx, dy, reach, fallbackX, fallbackY, nx, ny, separation);
}

}  // namespace sim::physics
