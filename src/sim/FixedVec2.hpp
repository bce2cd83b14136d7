#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "sim/Fixed.hpp"
#include "sim/WideMath.hpp"

namespace sim {

// A point or direction on the pitch plane in the simulation's fixed point.
class FixedVec2 {
  public:
    Fixed x;
    Fixed y;

    constexpr FixedVec2() = default;
    constexpr FixedVec2(Fixed xValue, Fixed yValue) : x(xValue), y(yValue) {}

    static constexpr FixedVec2 Zero() { return {}; }

    friend constexpr FixedVec2 operator+(FixedVec2 a, FixedVec2 b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr FixedVec2 operator-(FixedVec2 a, FixedVec2 b) {
        return {a.x - b.x, a.y - b.y};
    }
    constexpr FixedVec2 operator-() const { return {-x, -y}; }
    friend constexpr FixedVec2 operator*(FixedVec2 v, Fixed s) { return {v.x * s, v.y * s}; }
    friend constexpr FixedVec2 operator*(Fixed s, FixedVec2 v) { return {s * v.x, s * v.y}; }
    friend FixedVec2 operator/(FixedVec2 v, Fixed s) { return {v.x / s, v.y / s}; }
    constexpr FixedVec2& operator+=(FixedVec2 b) { return *this = *this + b; }
    constexpr FixedVec2& operator-=(FixedVec2 b) { return *this = *this - b; }
    constexpr FixedVec2& operator*=(Fixed s) { return *this = *this * s; }
    friend constexpr bool operator==(FixedVec2 a, FixedVec2 b) = default;

    static constexpr Fixed Dot(FixedVec2 a, FixedVec2 b) { return a.x * b.x + a.y * b.y; }
    // The exact length, rounded down to the raw unit; saturates for vectors longer than the
    // largest Fixed.
    Fixed Magnitude() const;
    Fixed SqrMagnitude() const { return Dot(*this, *this); }
    static Fixed Distance(FixedVec2 a, FixedVec2 b) { return (a - b).Magnitude(); }

    // Unit vector in the same direction; the zero vector stays zero. Each component is the exact
    // unit vector's, enlarged by a factor between 1 and 1 + 2^-56 and then rounded toward zero:
    // within a raw unit of the exact value, never on the far side of it by more than 2^-24 of a
    // raw unit, and exact when the exact value is a whole number of raw units (an axis, say).
    // Tiny and huge vectors keep their direction to full precision.
    FixedVec2 Normalized() const { return UnitOf(x, y, nullptr); }
    // The same unit vector, and the length to within 2^-56 of itself, rounded down (and
    // saturated like Magnitude), for the price of the unit vector alone.
    FixedVec2 Normalized(Fixed& length) const { return UnitOf(x, y, &length); }
    void Normalize() { *this = Normalized(); }

    // The unsigned angle between two directions in degrees, from 0 to 180, computed without
    // floating point. Against a zero vector the answer is 90.
    static Fixed Angle(FixedVec2 from, FixedVec2 to);
    // The vector's raw components scaled by a power of two so that the larger lies in
    // [2^30, 2^31): the direction is kept (to within 2^-29 of a radian when shifted right) while
    // dot and cross products fit comfortably in 64 bits.
    static void ScaleForAngle(FixedVec2 v, std::int64_t& x, std::int64_t& y);

  private:
    // The unit vector of (x, y), and its length when asked for. Inline: its steps wait on one
    // another, and a caller's own work can fill the waits.
    static FixedVec2 UnitOf(Fixed x, Fixed y, Fixed* length);
    // All ones for a negative raw value, zero otherwise.
    static constexpr std::uint64_t SignMask(std::int64_t raw) {
        return static_cast<std::uint64_t>(raw >> 63);
    }
};

inline FixedVec2 FixedVec2::UnitOf(Fixed x, Fixed y, Fixed* length) {
    // Every step here waits on the one before, so each is kept short: signs by masks rather than
    // branches, the larger component's top bit from both at once.
    const std::uint64_t signX = SignMask(x.Raw());
    const std::uint64_t signY = SignMask(y.Raw());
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
        (static_cast<wide::UInt128>(ax) * ax + static_cast<wide::UInt128>(ay) * ay) >> 64);
    // The top lies in [2^60, 2^63]; below 2^62 it is shifted by two into the inverse root's
    // range, so that 1 / sqrt(top) = 2^half * inverse / 2^94. The factor 2^half goes on the other
    // operand of each product, which has room for it: it is below 2^63 whenever the top is below
    // 2^62. The shifts that remain are constant.
    const int half = top < (std::uint64_t{1} << 62) ? 1 : 0;
    const std::uint64_t inverse = wide::InverseSqrt(half != 0 ? top << 2 : top);
    // With the length L = 2^32 sqrt(top), a component c becomes c * 2^32 / L = c / sqrt(top).
    const auto unit = [inverse, half](std::uint64_t component, std::uint64_t sign) {
        const auto magnitude = static_cast<std::uint64_t>(
            (static_cast<wide::UInt128>(component << half) * inverse) >> 94);
        return Fixed::FromRaw(static_cast<std::int64_t>((magnitude ^ sign) - sign));
    };
    if (length != nullptr) {
        // And L itself, taken back down by the lift: top / sqrt(top) * 2^32 / 2^shift.
        const std::uint64_t lengthRaw =
            static_cast<std::uint64_t>((static_cast<wide::UInt128>(top << half) * inverse) >> 62) >>
            shift;
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        *length = lengthRaw > kLargest ? Fixed::Max()
                                       : Fixed::FromRaw(static_cast<std::int64_t>(lengthRaw));
    }
    return {unit(ax, signX), unit(ay, signY)};
}

}  // namespace sim
