#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sim/BodyTransform.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/WideMath.hpp"

namespace match {

// Exact squared distances between points of the pitch, for questions that only compare
// distances: they give the answers FixedVec2::Distance would, without its square root, which is
// the costly part of the computer players' looking around. Inline, as they are asked dozens of
// times a tick.
class SquaredDistance {
  public:
    static sim::wide::UInt128 Between(sim::FixedVec2 a, sim::FixedVec2 b) {
        const sim::wide::UInt128 dx = AbsRaw(a.x - b.x);
        const sim::wide::UInt128 dy = AbsRaw(a.y - b.y);
        return dx * dx + dy * dy;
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

    // No point of the list is strictly nearer target than me, by FixedVec2::Distance: none is
    // nearer by the exact square than me's distance, rounded down, squared. Only when the
    // nearest of them is nearer by the exact square than me itself does that rounded distance
    // have to be taken, with its square root.
    static bool NoneNearer(const std::vector<sim::BodyTransform*>& points, sim::FixedVec2 target,
                           sim::FixedVec2 me) {
        const sim::wide::UInt128 mine = Between(me, target);
        sim::wide::UInt128 nearest = mine;
        for (const sim::BodyTransform* p : points) {
            nearest = std::min(nearest, Between(p->Position(), target));
        }
        if (nearest == mine) {
            return true;
        }
        const auto rounded = static_cast<std::uint64_t>(sim::FixedVec2::Distance(me, target).Raw());
        return !(nearest < static_cast<sim::wide::UInt128>(rounded) * rounded);
    }

  private:
    static std::uint64_t AbsRaw(sim::Fixed f) {
        const std::int64_t raw = f.Raw();
        return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    }
};

}  // namespace match
