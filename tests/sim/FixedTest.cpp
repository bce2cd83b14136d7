#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "sim/Fixed.hpp"
#include "sim/WideMath.hpp"

namespace {

using sim::Fixed;
using Int128 = __int128;
constexpr Int128 kOne = Int128{1} << 32;

Int128 FloorDiv(Int128 numerator, Int128 denominator) {
    Int128 q = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
        --q;
    }
    return q;
}

// The float rule worked out on the float's exact binary form: f = m × 2^e with an integer m
// of at most 24 bits, so f × 2^32 truncated toward zero is a shift of m.
std::int64_t ExpectedFromFloat(float f) {
    if (std::isnan(f)) {
        return 0;
    }
    if (std::isinf(f)) {
        return f > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    int exponent = 0;
    const float fraction = std::frexp(f, &exponent);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 24));
    const int shift = exponent - 24 + 32;
    const std::int64_t magnitude = mantissa < 0 ? -mantissa : mantissa;
    Int128 scaled = 0;
    if (shift >= 0) {
        scaled = shift > 100 ? (Int128{1} << 100) : Int128{magnitude} << shift;
    } else {
        scaled = -shift >= 63 ? 0 : magnitude >> -shift;
    }
    if (mantissa < 0) {
        scaled = -scaled;
    }
    const Int128 top = Int128{1} << 63;
    if (scaled >= top) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (scaled <= -top) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(scaled);
}

}  // namespace

RC_GTEST_PROP(FixedProperties, IntegersConvertExactly, (std::int32_t n)) {
    RC_ASSERT(Fixed(n).Raw() == static_cast<std::int64_t>(n) * (std::int64_t{1} << 32));
    RC_ASSERT(Fixed(n).FloorToInt() == n);
}

RC_GTEST_PROP(FixedProperties, FloatsScaleInSinglePrecisionAndTruncateTowardZero,
              (std::uint32_t bits)) {
    float f = 0.0F;
    std::memcpy(&f, &bits, sizeof f);
    RC_ASSERT(Fixed::FromFloat(f).Raw() == ExpectedFromFloat(f));
}

RC_GTEST_PROP(FixedProperties, ProductIsRoundedDown, (std::int64_t a, std::int64_t b)) {
    const Int128 exact = FloorDiv(Int128{a} * b, kOne);
    // Products out of range wrap like the integers underneath.
    RC_ASSERT((Fixed::FromRaw(a) * Fixed::FromRaw(b)).Raw() ==
              static_cast<std::int64_t>(static_cast<std::uint64_t>(exact)));
}

RC_GTEST_PROP(FixedProperties, QuotientIsTruncatedTowardZero, (std::int64_t a)) {
    // Any divisor, and whole numbers (-1 among them) as often, which take a shorter way.
    constexpr auto kOneRaw = static_cast<std::int64_t>(kOne);
    const auto whole = rc::gen::map(rc::gen::inRange<std::int64_t>(-4, 5),
                                    [](std::int64_t n) { return n * kOneRaw; });
    const std::int64_t b =
        *rc::gen::oneOf(rc::gen::arbitrary<std::int64_t>(), whole, rc::gen::just(-kOneRaw));
    RC_PRE(b != 0);
    const Int128 numerator = Int128{a} * kOne;
    const Int128 q = (Fixed::FromRaw(a) / Fixed::FromRaw(b)).Raw();
    const bool saturated = q == std::numeric_limits<std::int64_t>::max() ||
                           q == std::numeric_limits<std::int64_t>::min();
    if (!saturated) {
        // q is the truncated quotient exactly when the remainder is smaller than the divisor
        // and lies on the numerator's side of zero.
        const Int128 remainder = numerator - q * b;
        const Int128 magnitude = b < 0 ? -Int128{b} : Int128{b};
        RC_ASSERT((remainder < 0 ? -remainder : remainder) < magnitude);
        RC_ASSERT(remainder == 0 || ((remainder < 0) == (numerator < 0)));
    } else {
        // Saturation only happens when the exact quotient is out of range.
        const Int128 exact = numerator / b;
        RC_ASSERT(exact >= std::numeric_limits<std::int64_t>::max() ||
                  exact <= std::numeric_limits<std::int64_t>::min());
    }
}

RC_GTEST_PROP(FixedProperties, SquareRootIsTheFloorOfTheExactRoot, (std::int64_t raw)) {
    RC_PRE(raw >= 0);
    using UInt128 = unsigned __int128;
    const UInt128 scaled = static_cast<UInt128>(raw) << 32;
    const auto root = static_cast<UInt128>(Fixed::Sqrt(Fixed::FromRaw(raw)).Raw());
    RC_ASSERT(root * root <= scaled);
    RC_ASSERT((root + 1) * (root + 1) > scaled);
}

// Roots of every size, so that both the quick way below 2^104 and Newton's above it are taken,
// and squares just around a whole root, where an estimate is most easily one off.
RC_GTEST_PROP(WideMathProperties, TheRootIsTheFloorOfTheExactOneAtEverySize, ()) {
    using UInt128 = unsigned __int128;
    const int bits = *rc::gen::inRange(1, 64);
    const auto root = *rc::gen::inRange<std::uint64_t>(0, std::uint64_t{1} << bits);
    const auto square = static_cast<UInt128>(root) * root;
    const UInt128 s =
        *rc::gen::element(square, square + 1, square == 0 ? square : square - 1, square + 2 * root);
    const auto found = static_cast<UInt128>(sim::wide::Isqrt128(s));
    RC_ASSERT(found * found <= s);
    RC_ASSERT((found + 1) * (found + 1) > s);
}

TEST(FixedTest, RoundingEdgeCases) {
    const struct {
        const char* what;
        Fixed actual;
        std::int64_t raw;
    } cases[] = {
        {"smallest negative product rounds down", Fixed::FromRaw(-1) * Fixed::FromRaw(1), -1},
        {"smallest positive product rounds down to zero", Fixed::FromRaw(1) * Fixed::FromRaw(1), 0},
        {"negative quotient truncates toward zero", Fixed(-1) / Fixed(3), -1431655765},
        {"division by zero gives zero", Fixed(5) / Fixed(0), 0},
        {"huge quotient saturates", Fixed::Max() / Fixed::FromRaw(1), Fixed::Max().Raw()},
        {"negative float truncates toward zero", Fixed::FromFloat(-1.0e-10F), 0},
        {"0.02 from single precision", Fixed::FromFloat(0.02F), 85899344},
        {"square root of a negative is zero", Fixed::Sqrt(Fixed(-4)), 0},
        {"square root of two", Fixed::Sqrt(Fixed(2)), 6074000999},
        {"abs of the smallest value saturates", Fixed::Abs(Fixed::Min()), Fixed::Max().Raw()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.Raw(), c.raw) << c.what;
    }
}

TEST(FixedTest, ConvertsBackToFloat) {
    EXPECT_EQ(Fixed(-3).ToFloat(), -3.0F);
    EXPECT_EQ(Fixed::FromFloat(0.375F).ToFloat(), 0.375F);
    EXPECT_EQ(Fixed::FromRaw(1).ToDouble(), std::ldexp(1.0, -32));
}
