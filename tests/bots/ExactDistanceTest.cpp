#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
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
            PitchPoint(),
            rc::gen::map(rc::gen::inRange<std::int64_t>(-2, 3), [target, mine](std::int64_t d) {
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

RC_GTEST_PROP(ExactDistanceProperties, NoneNearerPartsPointsAtOneRawUnit, ()) {
    // A point as far as me to the raw unit but with a smaller square is not nearer, and one a raw
    // unit nearer is: the closest calls an answer without me's root could get wrong.
    const FixedVec2 target = *PitchPoint();
    const FixedVec2 me = *PitchPoint();
    const Fixed mine = FixedVec2::Distance(me, target);
    RC_PRE(mine > Fixed::FromRaw(1));
    const bool along = *rc::gen::arbitrary<bool>();
    const auto at = [&](Fixed d) {
        return target + (along ? FixedVec2{d, Fixed(0)} : FixedVec2{Fixed(0), d});
    };
    sim::BodyTransform same;
    same.SetPosition(at(mine));
    sim::BodyTransform nearer;
    nearer.SetPosition(at(mine - Fixed::FromRaw(1)));
    RC_ASSERT(ExactDistance::NoneNearer({&same}, target, me));
    RC_ASSERT(!ExactDistance::NoneNearer({&same, &nearer}, target, me));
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

// Whatever a point within the radius of the centre is, Within answers for it as WithinAround
// says, wherever that says anything: limits about the distance to the centre, give or take the
// radius and a raw unit or two, and anywhere.
RC_GTEST_PROP(ExactDistanceProperties, WithinAroundSettlesOnlyWhatHoldsForTheWholeDisc, ()) {
    const FixedVec2 p = *PitchPoint();
    const FixedVec2 centre = *PitchPoint();
    const std::int64_t r = *rc::gen::inRange<std::int64_t>(0, std::int64_t{3} << 32);
    // Inside the disc, or on its edge straight toward p or away from it, where Within flips
    // first.
    const std::int64_t h = r / 2;
    const double toward = static_cast<double>(*rc::gen::element(r, -r)) /
                          std::max(1.0, FixedVec2::Distance(p, centre).ToDouble() * 4294967296.0);
    const FixedVec2 offset = *rc::gen::weightedOneOf<FixedVec2>(
        {{1, rc::gen::map(rc::gen::pair(rc::gen::inRange(-h, h + 1), rc::gen::inRange(-h, h + 1)),
                          [](auto d) {
                              return FixedVec2{Fixed::FromRaw(d.first), Fixed::FromRaw(d.second)};
                          })},
         {3, rc::gen::just(FixedVec2{Fixed::FromDouble((p.x - centre.x).ToDouble() * toward),
                                     Fixed::FromDouble((p.y - centre.y).ToDouble() * toward)})}});
    const sim::wide::UInt128 reach = static_cast<std::uint64_t>(r);
    RC_PRE(ExactDistance::Between(offset, FixedVec2::Zero()) <= reach * reach);
    const FixedVec2 c = centre + offset;
    const Fixed distance = FixedVec2::Distance(p, centre);
    const std::int64_t edge = *rc::gen::element(-r, r);
    const Fixed limit = *rc::gen::weightedOneOf<Fixed>(
        {{3, rc::gen::map(
                 rc::gen::inRange<std::int64_t>(-8, 9),
                 [distance, edge](std::int64_t d) { return distance + Fixed::FromRaw(edge + d); })},
         {1, rc::gen::map(
                 rc::gen::inRange<std::int64_t>(-(std::int64_t{1} << 32), std::int64_t{80} << 32),
                 [](std::int64_t raw) { return Fixed::FromRaw(raw); })}});
    if (const std::optional<bool> settled =
            ExactDistance::WithinAround(p, centre, Fixed::FromRaw(r), limit)) {
        RC_ASSERT(*settled == ExactDistance::Within(p, c, limit));
    }
}
