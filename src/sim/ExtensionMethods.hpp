#pragma once

#include "sim/FixedVec2.hpp"
#include "sim/Float3.hpp"

namespace sim {

// Small vector helpers shared by the match and the presentation side.
class ExtensionMethods {
  public:
    // The sine and cosine of an angle, converted to Fixed, ready to turn vectors by it.
    struct Turn {
        Fixed s;
        Fixed c;
    };

    // The turn of an angle in degrees. The sine and cosine are taken in single precision and
    // converted to Fixed.
    static Turn TurnOf(float degrees);

    // v turned counter-clockwise by a turn: fixed-point arithmetic only. Inline: the computer
    // players turn their steering by their own kept turn every tick.
    static FixedVec2 Rotate(FixedVec2 v, const Turn& turn) {
        return {v.x * turn.c - v.y * turn.s, v.x * turn.s + v.y * turn.c};
    }

    // v turned counter-clockwise by an angle in degrees: Rotate(v, TurnOf(degrees)).
    static FixedVec2 Rotate(FixedVec2 v, float degrees) { return Rotate(v, TurnOf(degrees)); }

    // True when each component differs by no more than the tolerance; a NaN difference is
    // never within it.
    static bool AlmostEquals(const Float3& a, const Float3& b, float tolerance);
};

}  // namespace sim
