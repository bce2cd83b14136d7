#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "sim/BodyTransform.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/WideMath.hpp"

namespace match {

// Exact distances between points of the pitch for the computer players, who take dozens of
// them a tick: by the square alone where a distance is only compared with a limit, and otherwise
// by the root of the square, which gives FixedVec2::Distance to the raw unit. Inline for the same
// reason.
class ExactDistance {
  public:
    static sim::wide::UInt128 Between(sim::FixedVec2 a, sim::FixedVec2 b) {
        const sim::wide::UInt128 dx = sim::Fixed::AbsRaw(a.x - b.x);
        const sim::wide::UInt128 dy = sim::Fixed::AbsRaw(a.y - b.y);
        return dx * dx + dy * dy;
    }

    // FixedVec2::Distance(a, b), the same to the raw unit, for a fraction of its price: the
    // computer players take dozens of distances a tick.
    static sim::Fixed Distance(sim::FixedVec2 a, sim::FixedVec2 b) { return RootOf(Between(a, b)); }

    // The distance a squared distance gives: the floor of its root, saturating at the largest
    // Fixed.
    static sim::Fixed RootOf(sim::wide::UInt128 square) {
        const std::uint64_t root = sim::wide::Isqrt128(square);
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return root > kLargest ? sim::Fixed::Max()
                               : sim::Fixed::FromRaw(static_cast<std::int64_t>(root));
    }

    // Distance(a, b) < limit. The distance is the floor of the exact root, and
    // floor(sqrt(S)) < L exactly when S < L^2 for a whole number of raw units L.
    static bool Within(sim::FixedVec2 a, sim::FixedVec2 b, sim::Fixed limit) {
        if (limit <= sim::Fixed(0)) {
            return false;
        }
        return SquareBelow(a, b, static_cast<std::uint64_t>(limit.Raw()));
    }

    // Distance(a, b) <= limit, by floor(sqrt(S)) <= L exactly when S < (L + 1)^2; the largest
    // limit holds every distance, which saturates there.
    static bool AtMost(sim::FixedVec2 a, sim::FixedVec2 b, sim::Fixed limit) {
        if (limit < sim::Fixed(0)) {
            return false;
        }
        if (limit == sim::Fixed::Max()) {
            return true;
        }
        return SquareBelow(a, b, static_cast<std::uint64_t>(limit.Raw()) + 1);
    }

    // Distance(...).ToFloat() of a squared distance: the float the rounded distance reads as.
    static float FloatOf(sim::wide::UInt128 square) { return RootOf(square).ToFloat(); }

    // FloatOf(nearer) < FloatOf(further) for nearer < further, known without a root: the roots
    // differ by more than (further - nearer) / (2 sqrt(further)) - 1, and above 2^46 that exceeds
    // a float's step at further's root, 2^-23 of it, once the squares part by more than 2^-21 of
    // further; short of that, or for tiny squares, it is not known.
    static bool FloatsApart(sim::wide::UInt128 nearer, sim::wide::UInt128 further) {
        return further >= (sim::wide::UInt128{1} << 46) && further - nearer > (further >> 21);
    }

    // Within(p, c, limit) for every point c no further than radius from centre, where p's distance
    // from centre settles it: nearer centre than limit - radius, or at least limit + radius from
    // it; nullopt where it does not.
    static std::optional<bool> WithinAround(sim::FixedVec2 p, sim::FixedVec2 centre,
                                            sim::Fixed radius, sim::Fixed limit) {
        if (limit <= sim::Fixed(0)) {
            return false;
        }
        const auto l = static_cast<std::uint64_t>(limit.Raw());
        const auto r = static_cast<std::uint64_t>(radius.Raw());
        if (!SquareBelow(p, centre, l + r)) {
            return false;
        }
        if (l > r && SquareBelow(p, centre, l - r)) {
            return true;
        }
        return std::nullopt;
    }

    // No point of the list is strictly nearer target than me, by FixedVec2::Distance. Points no
    // nearer than me by the exact square cannot be nearer by the rounded distance either, so
    // me's distance is only taken once such a point turns up, and not even then when the squares
    // lie too far apart for the two roots to round to the same raw unit.
    static bool NoneNearer(const std::vector<sim::BodyTransform*>& points, sim::FixedVec2 target,
                           sim::FixedVec2 me) {
        const sim::wide::UInt128 mine = Between(me, target);
        const auto first = std::ranges::find_if(points, [&](const sim::BodyTransform* p) {
            return Between(p->Position(), target) < mine;
        });
        if (first == points.end()) {
            return true;
        }
        if (RootsApart(Between((*first)->Position(), target), mine)) {
            return false;
        }
        const sim::Fixed distance = Distance(me, target);
        return std::none_of(first, points.end(), [&](const sim::BodyTransform* p) {
            return Within(p->Position(), target, distance);
        });
    }

    // How far from a target the points of a list are, kept to ask of many players in turn
    // whether a point of the list is nearer the target than they are.
    class Nearest {
      public:
        // NoneNearer(points, target, me) for the points and target this was taken of, by the
        // square of me's distance alone. With r the floor of the least root, a point is strictly
        // nearer by the rounded distance exactly when me's rounded distance exceeds r, that is
        // when me's square is at least (r + 1)^2.
        bool NoneNearer(sim::wide::UInt128 mySquare) const {
            return everyone_ || mySquare < below_;
        }

      private:
        friend class ExactDistance;
        bool everyone_ = true;
        sim::wide::UInt128 below_ = 0;
    };

    static Nearest NearestOf(const std::vector<sim::BodyTransform*>& points,
                             sim::FixedVec2 target) {
        return NearestOf(points.size(), target,
                         [&points](std::size_t i) { return points[i]->Position(); });
    }

    // The same of count points, the i-th of them at where(i).
    template <typename Where>
    static Nearest NearestOf(std::size_t count, sim::FixedVec2 target, Where where) {
        Nearest nearest;
        if (count == 0) {
            return nearest;
        }
        sim::wide::UInt128 least = ~sim::wide::UInt128{0};
        for (std::size_t i = 0; i < count; ++i) {
            least = std::min(least, Between(where(i), target));
        }
        const std::uint64_t root = sim::wide::Isqrt128(least);
        // Me's distance saturates at the largest Fixed, which no root that large exceeds.
        constexpr auto kLargest =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        if (root < kLargest) {
            nearest.everyone_ = false;
            nearest.below_ = static_cast<sim::wide::UInt128>(root + 1) * (root + 1);
        }
        return nearest;
    }

  private:
    // floor(sqrt(nearer)) < floor(sqrt(further)) for nearer < further below 2^126, known without
    // a root: with nearer below 2^2h, sqrt(nearer) + 1 squared is below nearer + 2^(h+1) + 1, so
    // a square at least that far above nearer has a root more than a whole unit larger.
    static bool RootsApart(sim::wide::UInt128 nearer, sim::wide::UInt128 further) {
        const auto high = static_cast<std::uint64_t>(nearer >> 64);
        const int bits = high != 0 ? 128 - std::countl_zero(high)
                                   : 64 - std::countl_zero(static_cast<std::uint64_t>(nearer));
        const int half = (bits + 1) / 2;
        return further < (sim::wide::UInt128{1} << 126) &&
               further - nearer > (sim::wide::UInt128{1} << (half + 1));
    }

    // Between(a, b) < l^2. Most pairs asked about are l or more apart along one axis alone.
    static bool SquareBelow(sim::FixedVec2 a, sim::FixedVec2 b, std::uint64_t l) {
        const std::uint64_t dx = sim::Fixed::AbsRaw(a.x - b.x);
        const std::uint64_t dy = sim::Fixed::AbsRaw(a.y - b.y);
        if (dx >= l || dy >= l) {
            return false;
        }
        const sim::wide::UInt128 limit = l;
        return static_cast<sim::wide::UInt128>(dx) * dx + static_cast<sim::wide::UInt128>(dy) * dy <
               limit * limit;
    }
};

}  // namespace match
