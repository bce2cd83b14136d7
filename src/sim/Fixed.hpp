#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

#include "sim/WideMath.hpp"

namespace sim {

// The simulation's number: a signed 64-bit raw value with 32 fractional bits. Every quantity
// inside a tick is one of these, so the same inputs give the same match on every machine.
//
// Addition, subtraction and multiplication wrap around like the integers they are built on;
// division saturates, and a division by zero gives zero rather than bringing the match down.
class Fixed {
  public:
    static constexpr int kFractionBits = 32;
    static constexpr std::int64_t kOneRaw = std::int64_t{1} << kFractionBits;

    constexpr Fixed() = default;

    // Whole numbers convert exactly (for |n| < 2^31).
    template <std::integral I>
    requires(!std::same_as<I, bool>) constexpr Fixed(
        I n)  // NOLINT(google-explicit-constructor): 3 reads as Fixed 3
        : raw_(static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(n))
                                         << kFractionBits)) {}

    static constexpr Fixed FromRaw(std::int64_t raw) {
        Fixed f;
        f.raw_ = raw;
        return f;
    }
    // f × 2^32 computed in single precision, truncated toward zero; NaN gives 0 and values out
    // of range saturate.
    static Fixed FromFloat(float f);
    // The same rule in double precision, for constants written as doubles.
    static Fixed FromDouble(double d);

    static constexpr Fixed Max() { return FromRaw(std::numeric_limits<std::int64_t>::max()); }
    static constexpr Fixed Min() { return FromRaw(std::numeric_limits<std::int64_t>::min()); }

    constexpr std::int64_t Raw() const { return raw_; }
    float ToFloat() const { return static_cast<float>(raw_) * (1.0F / 4294967296.0F); }
    double ToDouble() const { return static_cast<double>(raw_) * (1.0 / 4294967296.0); }
    // Rounded toward minus infinity.
    constexpr std::int64_t FloorToInt() const { return raw_ >> kFractionBits; }

    static Fixed Sqrt(Fixed value);  // floor of the exact root; 0 for negative values
    static constexpr Fixed Abs(Fixed value) {
        if (value.raw_ >= 0) {
            return value;
        }
        return value.raw_ == std::numeric_limits<std::int64_t>::min() ? Max() : -value;
    }
    // The size of the raw value, exact even for Min(): what exact distances square.
    static constexpr std::uint64_t AbsRaw(Fixed value) {
        return value.raw_ < 0 ? 0 - static_cast<std::uint64_t>(value.raw_)
                              : static_cast<std::uint64_t>(value.raw_);
    }

    friend constexpr Fixed operator+(Fixed a, Fixed b) {
        return FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(a.raw_) +
                                                 static_cast<std::uint64_t>(b.raw_)));
    }
    friend constexpr Fixed operator-(Fixed a, Fixed b) {
        return FromRaw(static_cast<std::int64_t>(static_cast<std::uint64_t>(a.raw_) -
                                                 static_cast<std::uint64_t>(b.raw_)));
    }
    constexpr Fixed operator-() const {
        return FromRaw(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(raw_)));
    }
    // The product of the raw values divided by 2^32, rounded down.
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return FromRaw(wide::MulRaw(a.raw_, b.raw_));
    }
    // The quotient truncated toward zero.
    friend Fixed operator/(Fixed a, Fixed b);

    constexpr Fixed& operator+=(Fixed b) { return *this = *this + b; }
    constexpr Fixed& operator-=(Fixed b) { return *this = *this - b; }
    constexpr Fixed& operator*=(Fixed b) { return *this = *this * b; }
    Fixed& operator/=(Fixed b) { return *this = *this / b; }

    friend constexpr bool operator==(Fixed a, Fixed b) = default;
    friend constexpr std::strong_ordering operator<=>(Fixed a, Fixed b) = default;

  private:
    std::int64_t raw_ = 0;
};

}  // namespace sim
