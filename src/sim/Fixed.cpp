#include "sim/Fixed.hpp"

namespace sim {

namespace {

// Truncates a scaled value toward zero into the raw range, the same way in both precisions.
template <typename F>
Fixed FromScaled(F scaled) {
    if (scaled != scaled) {
        return Fixed{};
    }
    constexpr F kTop = static_cast<F>(9223372036854775808.0);  // 2^63
    if (scaled >= kTop) {
        return Fixed::Max();
    }
    if (scaled <= -kTop) {
        return Fixed::Min();
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(scaled));
}

}  // namespace

Fixed Fixed::FromFloat(float f) {
    // Scaling by a power of two is exact in binary floating point, so the only rounding is the
    // truncation of the fraction below 2^-32.
    const float scaled = f * 4294967296.0F;
    return FromScaled(scaled);
}

Fixed Fixed::FromDouble(double d) {
    const double scaled = d * 4294967296.0;
    return FromScaled(scaled);
}

Fixed Fixed::Sqrt(Fixed value) {
    if (value.raw_ <= 0) {
        return Fixed{};
    }
    // sqrt(raw / 2^32) × 2^32 = sqrt(raw × 2^32).
    const wide::UInt128 scaled = static_cast<wide::UInt128>(value.raw_) << kFractionBits;
    return FromRaw(static_cast<std::int64_t>(wide::Isqrt128(scaled)));
}

Fixed operator/(Fixed a, Fixed b) {
    if (b.raw_ == 0) {
        return Fixed{};
    }
    // By a whole number n the quotient is a's raw value over n, truncated the same way: one
    // 64-bit division, where the general rule takes a 128-bit one from the library. Only the
    // least value over -1 leaves the range, and the general rule saturates it.
    if ((b.raw_ & (Fixed::kOneRaw - 1)) == 0 && b.raw_ != -Fixed::kOneRaw) {
        return Fixed::FromRaw(a.raw_ / (b.raw_ >> Fixed::kFractionBits));
    }
    const wide::Int128 quotient =
        static_cast<wide::Int128>(a.raw_) * Fixed::kOneRaw / static_cast<wide::Int128>(b.raw_);
    if (quotient > std::numeric_limits<std::int64_t>::max()) {
        return Fixed::Max();
    }
    if (quotient < std::numeric_limits<std::int64_t>::min()) {
        return Fixed::Min();
    }
    return Fixed::FromRaw(static_cast<std::int64_t>(quotient));
}

}  // namespace sim
