#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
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
        const sim::wide::UInt128 dx = AbsRaw(a.x - b.x);
        const sim::wide::UInt128 dy = AbsRaw(a.y - b.y);
        return dx * dx + dy * dy;
    }

    // FixedVec2::Distance(a, b), the same to the raw unit, for a fraction of its price: the
    // computer players take dozens of distances a tick.
    static sim::Fixed Distance(sim::FixedVec2 a, sim::FixedVec2 b) {
        const std::uint64_t root = sim::wide::Isqrt128(Between(a, b));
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
        const sim::wide::UInt128 l = static_cast<std::uint64_t>(limit.Raw());
        return Between(a, b) < l * l;
    }

    // No point of the list is strictly nearer target than me, by FixedVec2::Distance. Points no
    // nearer than me by the exact square cannot be nearer by the rounded distance either, so
    // me's distance is only taken once such a point turns up.
    static bool NoneNearer(const std::vector<sim::BodyTransform*>& points, sim::FixedVec2 target,
                           sim::FixedVec2 me) {
        const sim::wide::UInt128 mine = Between(me, target);
        const auto first = std::ranges::find_if(points, [&](const sim::BodyTransform* p) {
            return Between(p->Position(), target) < mine;
        });
        if (first == points.end()) {
            return true;
        }
        const sim::Fixed distance = Distance(me, target);
        return std::none_of(first, points.end(), [&](const sim::BodyTransform* p) {
            return Within(p->Position(), target, distance);
        });
    }

  private:
    static std::uint64_t AbsRaw(sim::Fixed f) {
        const std::int64_t raw = f.Raw();
        return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    }
};

}  // namespace match
