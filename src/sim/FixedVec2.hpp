#pragma once

#include "sim/Fixed.hpp"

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
    FixedVec2 Normalized() const;
    // The same unit vector, and the length to within 2^-56 of itself, rounded down (and
    // saturated like Magnitude), for the price of the unit vector alone.
    FixedVec2 Normalized(Fixed& length) const;
    void Normalize() { *this = Normalized(); }

    // The unsigned angle between two directions in degrees, from 0 to 180, computed without
    // floating point. Against a zero vector the answer is 90.
    static Fixed Angle(FixedVec2 from, FixedVec2 to);
};

}  // namespace sim
