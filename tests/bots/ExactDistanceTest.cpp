#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cstdint>
#include <vector>

#include "bots/ExactDistance.hpp"
#include "sim/BodyTransform.hpp"
#include "sim/WideMath.hpp"

namespace {

using match::ExactDistance;
using sim::Fixed;
using sim::FixedVec2;

// Points of the pitch and a little beyond, anywhere to the raw unit.
rc::Gen<FixedVec2> PitchPoint() {
    const auto coordinate = rc::gen::map(
        rc::gen::inRange<std::int64_t>(-(std::int64_t{40} << 32), std::int64_t{40} << 32),
        [](std::int64_t raw) { return Fixed::FromRaw(raw); });
    return rc::gen::map(rc::gen::pair(coordinate, coordinate), [](auto p) {
        return FixedVec2{p.first, p.second};
    });
}

RC_GTEST_PROP(ExactDistanceProperties, DistanceIsTheSimulationsToTheRawUnit, ()) {
    // Pitch-sized and far larger, up to the saturating ones.
    const auto coordinate = rc::gen::map(
        rc::gen::oneOf(
            rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 40), std::int64_t{1} << 40),
            rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 62), std::int64_t{1} << 62)),
        [](std::int64_t raw) { return Fixed::FromRaw(raw); });
    const FixedVec2 a{*coordinate, *coordinate};
    const FixedVec2 b{*coordinate, *coordinate};
    RC_ASSERT(ExactDistance::Distance(a, b) == FixedVec2::Distance(a, b));
}

RC_GTEST_PROP(ExactDistanceProperties, WithinAndAtMostAnswerAsTheRoundedDistanceDoes, ()) {
    const FixedVec2 a = *PitchPoint();
    const FixedVec2 b = *PitchPoint();
    // Limits at and around the distance itself, where a rounding slip would show, and anywhere.
    const Fixed distance = FixedVec2::Distance(a, b);
    const Fixed limit = *rc::gen::oneOf(
        rc::gen::map(rc::gen::inRange<std::int64_t>(-2, 3),
                     [distance](std::int64_t d) { return distance + Fixed::FromRaw(d); }),
        rc::gen::map(
            rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 32), std::int64_t{80} << 32),
            [](std::int64_t raw) { return Fixed::FromRaw(raw); }));
    RC_ASSERT(ExactDistance::Within(a, b, limit) == (distance < limit));
    RC_ASSERT(ExactDistance::AtMost(a, b, limit) == (distance <= limit));
}

RC_GTEST_PROP(ExactDistanceProperties, NoneNearerComparesTheRoundedDistances, ()) {
    const FixedVec2 target = *PitchPoint();
    const FixedVec2 me = *PitchPoint();
    // Some points as far from the target as me to within a raw unit or two, the others anywhere.
    const Fixed mine = FixedVec2::Distance(me, target);
    const std::vector<FixedVec2> others =
        *rc::gen::container<std::vector<FixedVec2>>(rc::gen::oneOf(
            PitchPoint(), rc::gen::map(rc::gen::inRange<std::int64_t>(-2, 3), [&](std::int64_t d) {
                return target + FixedVec2{mine + Fixed::FromRaw(d), Fixed(0)};
            })));
    std::vector<sim::BodyTransform> transforms(others.size());
    std::vector<sim::BodyTransform*> points;
    bool noneNearer = true;
    for (std::size_t i = 0; i < others.size(); ++i) {
        transforms[i].SetPosition(others[i]);
        points.push_back(&transforms[i]);
        noneNearer = noneNearer && !(FixedVec2::Distance(others[i], target) < mine);
    }
    RC_ASSERT(ExactDistance::NoneNearer(points, target, me) == noneNearer);
    // The same answer from what the list tells of the target, taken once for every asker.
    RC_ASSERT(
        ExactDistance::NearestOf(points, target).NoneNearer(ExactDistance::Between(me, target)) ==
        noneNearer);
}

}  // namespace

// Squares said to be apart read as different floats, the nearer as the smaller; squares as far
// apart as that allows, and just short of it, at every size a distance on the pitch has, and
// distances that read as the same float are never said to be apart.
RC_GTEST_PROP(ExactDistanceProperties, SquaresApartReadAsFloatsInTheirOrder, ()) {
    using sim::wide::UInt128;
    const Fixed distance =
        Fixed::FromRaw(*rc::gen::inRange<std::int64_t>(1, std::int64_t{90} << 32));
    const UInt128 raw = static_cast<std::uint64_t>(distance.Raw());
    const UInt128 further = raw * raw + *rc::gen::inRange<std::uint64_t>(0, 2 * raw + 1);
    const UInt128 step = further >> 21;
    const UInt128 gap =
        *rc::gen::oneOf(rc::gen::map(rc::gen::inRange<std::int64_t>(-3, 4),
                                     [step](std::int64_t d) { return step + d; }),
                        rc::gen::map(rc::gen::inRange<std::uint64_t>(0, 1U << 20),
                                     [step](std::uint64_t k) { return step / (1U << 20) * k; }));
    RC_PRE(gap > 0 && gap <= further);
    const UInt128 nearer = further - gap;
    if (ExactDistance::FloatsApart(nearer, further)) {
        RC_ASSERT(ExactDistance::FloatOf(nearer) < ExactDistance::FloatOf(further));
    }
    if (ExactDistance::FloatOf(nearer) == ExactDistance::FloatOf(further)) {
        RC_ASSERT(!ExactDistance::FloatsApart(nearer, further));
    }
    // FloatOf reads as the rounded distance does.
    RC_ASSERT(ExactDistance::FloatOf(raw * raw) == distance.ToFloat());
}
