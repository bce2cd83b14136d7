#pragma once

#include "sim/FixedVec2.hpp"
#include "sim/Float3.hpp"

namespace sim {

// Small vector helpers shared by the match and the presentation side.
class ExtensionMethods {
  public:
    // v turned counter-clockwise by an angle in degrees. The sine and cosine are taken in single
    // precision and converted to Fixed; the turn itself is fixed-point arithmetic.
    static FixedVec2 Rotate(FixedVec2 v, float degrees);

    // True when each component differs by no more than the tolerance; a NaN difference is
    // never within it.
    static bool AlmostEquals(const Float3& a, const Float3& b, float tolerance);
};

}  // namespace sim
