/*
 * Checks the fixed-point vector and the rotate and compare helpers, first against random vectors
 * and then against tables of known results. Component and Vector draw raw values, and the
 * properties compare results with references built from those same raw values in 128-bit integers
 * or long double. Results are bounded or matched to the raw unit wherever integers allow it, while
 * angles and single turns get a small tolerance.
 */
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sim/ExtensionMethods.hpp"
#include "sim/FixedVec2.hpp"

namespace {

using sim::Fixed;
using sim::FixedVec2;
using Int128 = __int128;
using UInt128 = unsigned __int128;

// Vectors across the whole range: a few raw units long, ordinary pitch sizes, and near the
// largest representable values.
rc::Gen<std::int64_t> Component() {
    // The upper ends are exclusive. Staying within 2^62 keeps the sum of two squares at or below
    // 2^125, and the length at or below about 1.42 × 2^62, which still fits a signed 64-bit raw
    // value.
    return rc::gen::oneOf(
        rc::gen::inRange<std::int64_t>(-16, 17),
        rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 40), std::int64_t{1} << 40),
        rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 62), std::int64_t{1} << 62));
}

rc::Gen<FixedVec2> Vector() {
    return rc::gen::map(rc::gen::pair(Component(), Component()), [](auto p) {
        return FixedVec2{Fixed::FromRaw(p.first), Fixed::FromRaw(p.second)};
    });
}

UInt128 Square(Fixed f) {
    // Widened before the multiplication, since the square of a 64-bit raw value can need up to 127
    // bits.
    const Int128 raw = f.Raw();
    return static_cast<UInt128>(raw * raw);
}

long double ReferenceAngle(FixedVec2 a, FixedVec2 b) {
    const long double ax = static_cast<long double>(a.x.Raw());
    const long double ay = static_cast<long double>(a.y.Raw());
    const long double bx = static_cast<long double>(b.x.Raw());
    const long double by = static_cast<long double>(b.y.Raw());
    // Both arguments carry the same raw scale, which cancels in the ratio. The absolute cross
    // product drops the turning side, so the result lies between 0 and 180 degrees.
    return std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by) * 180.0L /
           3.14159265358979323846L;
}

}  // namespace

RC_GTEST_PROP(FixedVec2Properties, MagnitudeIsTheFloorOfTheExactLength, ()) {
    const FixedVec2 v = *Vector();
    const auto length = static_cast<UInt128>(v.Magnitude().Raw());
    const UInt128 squared = Square(v.x) + Square(v.y);
    // Together the two bounds pin the floor without computing a root: for a squared length of 30
    // only 5 fits, as 25 <= 30 < 36.
    RC_ASSERT(length * length <= squared);
    RC_ASSERT((length + 1) * (length + 1) > squared);
}

RC_GTEST_PROP(FixedVec2Properties, NormalizedKeepsDirectionAtUnitLength, ()) {
    const FixedVec2 v = *Vector();
    RC_PRE(v != FixedVec2::Zero());
    const FixedVec2 n = v.Normalized();
    // Each component is within one raw unit of the exact unit vector's, whatever the size of v.
    const std::int64_t length = n.Magnitude().Raw();
    // One is 2^32 raw. Components each up to one unit off move the length by at most 1.42, and
    // rounding down can take off the rest, hence two units below but only one above.
    RC_ASSERT(length >= (std::int64_t{1} << 32) - 2);
    RC_ASSERT(length <= (std::int64_t{1} << 32) + 1);
    // The exact unit vector has a zero cross product with v. Component errors of at most one unit
    // leave at most |v.x| + |v.y|, which is the bound.
    const Int128 cross = Int128{v.x.Raw()} * n.y.Raw() - Int128{v.y.Raw()} * n.x.Raw();
    const Int128 bound = (v.x.Raw() < 0 ? -Int128{v.x.Raw()} : Int128{v.x.Raw()}) +
                         (v.y.Raw() < 0 ? -Int128{v.y.Raw()} : Int128{v.y.Raw()});
    RC_ASSERT((cross < 0 ? -cross : cross) <= bound);
    // A component may round to zero, but never to the other side of it.
    RC_ASSERT(n.x.Raw() == 0 || (n.x.Raw() < 0) == (v.x.Raw() < 0));
    RC_ASSERT(n.y.Raw() == 0 || (n.y.Raw() < 0) == (v.y.Raw() < 0));
    FixedVec2 inPlace = v;
    inPlace.Normalize();
    RC_ASSERT(inPlace == n);
}

RC_GTEST_PROP(FixedVec2Properties, NormalizedGivesTheLengthAlongside, ()) {
    const FixedVec2 v = *Vector();
    Fixed length;
    RC_ASSERT(v.Normalized(length) == v.Normalized());
    // Within 2^-56 of the exact length, then rounded down like Magnitude.
    const Int128 exact = v.Magnitude().Raw();
    // The shift makes the tolerance relative: below 2^56 raw it is a single unit either way, while
    // a length of 2^62 raw allows 64 more.
    const Int128 error = Int128{length.Raw()} - exact;
    RC_ASSERT(error >= -1 - (exact >> 56));
    RC_ASSERT(error <= 1 + (exact >> 56));
}

RC_GTEST_PROP(FixedVec2Properties, AngleMatchesTheExactAngle, ()) {
    const FixedVec2 a = *Vector();
    const FixedVec2 b = *Vector();
    RC_PRE(a != FixedVec2::Zero() && b != FixedVec2::Zero());
    const long double angle = Fixed::FromRaw(FixedVec2::Angle(a, b).Raw()).ToDouble();
    RC_ASSERT(std::fabs(angle - ReferenceAngle(a, b)) < 2e-6L);
    // Swapping the arguments must give the identical raw value, not merely a close one.
    RC_ASSERT(FixedVec2::Angle(a, b) == FixedVec2::Angle(b, a));
}

TEST(FixedVec2Test, ZeroVectorCases) {
    const FixedVec2 v{Fixed(3), Fixed(-4)};
    EXPECT_EQ(FixedVec2::Zero().Normalized(), FixedVec2::Zero());
    // A zero vector has no direction, and the angle to it is defined as 90 degrees on either side
    // of the call.
    EXPECT_EQ(FixedVec2::Angle(FixedVec2::Zero(), v), Fixed(90));
    EXPECT_EQ(FixedVec2::Angle(v, FixedVec2::Zero()), Fixed(90));
    EXPECT_EQ(FixedVec2::Distance(v, v), Fixed(0));
}

TEST(FixedVec2Test, Arithmetic) {
    const FixedVec2 a{Fixed(3), Fixed(-4)};
    const FixedVec2 b{Fixed(1), Fixed(2)};
    EXPECT_EQ(a + b, (FixedVec2{Fixed(4), Fixed(-2)}));
    EXPECT_EQ(a - b, (FixedVec2{Fixed(2), Fixed(-6)}));
    EXPECT_EQ(a * Fixed(2), (FixedVec2{Fixed(6), Fixed(-8)}));
    EXPECT_EQ(FixedVec2::Distance(a, FixedVec2::Zero()), Fixed(5));
    // The 3-4-5 triangle must match the fixed-point quotients to the last raw unit.
    EXPECT_EQ(a.Normalized(), (FixedVec2{Fixed(3) / Fixed(5), Fixed(-4) / Fixed(5)}));
    // Along an axis the unit vector is exact, however long or short the vector.
    for (const std::int64_t raw : {std::int64_t{1}, std::int64_t{7} << 32, std::int64_t{1} << 62}) {
        // The lengths are the smallest nonzero value, 7 and 2^30.
        EXPECT_EQ((FixedVec2{Fixed(0), Fixed::FromRaw(-raw)}).Normalized(),
                  (FixedVec2{Fixed(0), Fixed(-1)}));
        EXPECT_EQ((FixedVec2{Fixed::FromRaw(raw), Fixed(0)}).Normalized(),
                  (FixedVec2{Fixed(1), Fixed(0)}));
    }
}

TEST(FixedVec2Test, AnglesOfKnownDirections) {
    const FixedVec2 east{Fixed(1), Fixed(0)};
    // The angle is unsigned, so straight up and straight down both give 90, and the length of the
    // target plays no part.
    const struct {
        FixedVec2 to;
        double degrees;
    } cases[] = {
        {{Fixed(5), Fixed(0)}, 0.0},    {{Fixed(0), Fixed(2)}, 90.0},
        {{Fixed(0), Fixed(-2)}, 90.0},  {{Fixed(-1), Fixed(1)}, 135.0},
        {{Fixed(-7), Fixed(0)}, 180.0}, {{Fixed(1), Fixed(1)}, 45.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FixedVec2::Angle(east, c.to).ToDouble(), c.degrees, 1e-6)
            << c.to.x.ToDouble() << ", " << c.to.y.ToDouble();
    }
}

TEST(ExtensionMethodsTest, RotateTurnsCounterClockwise) {
    using sim::ExtensionMethods;
    const FixedVec2 turned = ExtensionMethods::Rotate({Fixed(1), Fixed(0)}, 90.0F);
    EXPECT_NEAR(turned.x.ToDouble(), 0.0, 1e-6);
    EXPECT_NEAR(turned.y.ToDouble(), 1.0, 1e-6);
    const FixedVec2 back = ExtensionMethods::Rotate({Fixed(0), Fixed(2)}, -90.0F);
    EXPECT_NEAR(back.x.ToDouble(), 2.0, 1e-6);
    EXPECT_NEAR(back.y.ToDouble(), 0.0, 1e-6);
    EXPECT_EQ(ExtensionMethods::Rotate(FixedVec2::Zero(), 33.0F), FixedVec2::Zero());
}

// Many angles in turn, each asked again after the others, and zero of either sign, turn exactly as
// the first time, and as their turns taken beforehand do.
TEST(ExtensionMethodsTest, RotateGivesTheSameTurnHoweverOftenAndInWhateverOrder) {
    using sim::ExtensionMethods;
    const FixedVec2 v{Fixed::FromDouble(0.6), Fixed::FromDouble(-0.8)};
    // The two zeros compare equal but differ in their sign bit, so both are listed.
    std::vector<float> angles{0.0F, -0.0F};
    for (int i = 1; i < 40; ++i) {
        angles.push_back(static_cast<float>(i) * 1.7F - 30.0F);
    }
    std::vector<FixedVec2> first;
    for (const float a : angles) {
        first.push_back(ExtensionMethods::Rotate(v, a));
    }
    for (int round = 0; round < 2; ++round) {
        // Going backwards asks for the angles in another order than the first pass. The test
        // happens before the decrement, so the unsigned index runs from the last element down to 0
        // without wrapping.
        for (std::size_t i = angles.size(); i-- > 0;) {
            EXPECT_EQ(ExtensionMethods::Rotate(v, angles[i]), first[i]) << angles[i];
            EXPECT_EQ(ExtensionMethods::Rotate(v, ExtensionMethods::TurnOf(angles[i])), first[i])
                << angles[i];
        }
    }
    // These are the turns by -28.3 and -26.6 degrees. Without this check, a Rotate that ignored
    // its angle would pass the loop above.
    EXPECT_NE(first[2], first[3]);
}

TEST(ExtensionMethodsTest, AlmostEqualsComparesEachComponent) {
    using sim::ExtensionMethods;
    using sim::Float3;
    const Float3 base{1.0F, 2.0F, 3.0F};
    const struct {
        Float3 other;
        bool expected;
    } cases[] = {
        {{1.0F, 2.0F, 3.0F}, true},
        {{1.5F, 2.0F, 3.0F}, true},  // exactly at the tolerance
        {{1.0F, 1.4F, 3.0F}, false},
        {{1.0F, 2.0F, 3.6F}, false},
        {{1.0F, 2.0F, std::nanf("")}, false},
    };
    // The tolerance of 0.5 is inclusive, and one component beyond it is enough to fail. A NaN
    // component has to come out as unequal.
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionMethods::AlmostEquals(base, c.other, 0.5F), c.expected)
            << c.other.x << " " << c.other.y << " " << c.other.z;
    }
}
