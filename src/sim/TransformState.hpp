#pragma once

#include <cstdint>

#include "sim/FixedVec2.hpp"
#include "sim/FixedVec3.hpp"

namespace sim {

// What a saved tick keeps of one object's body transform.
struct TransformState {
    std::uint32_t object = 0;
    FixedVec2 position;
    FixedVec3 scale;
};

}  // namespace sim
