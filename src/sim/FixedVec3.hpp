#pragma once

#include "sim/Fixed.hpp"

namespace sim {

// Three fixed-point components: the scale of a body transform.
struct FixedVec3 {
    Fixed x;
    Fixed y;
    Fixed z;

    friend constexpr bool operator==(const FixedVec3& a, const FixedVec3& b) = default;
};

}  // namespace sim
