#pragma once

#include "sim/BodyId.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"

namespace sim {

// What a saved tick keeps of one body.
struct BodyState {
    BodyId id;
    FixedVec2 position;
    FixedVec2 velocity;
    FixedVec2 force;
    Fixed radius;
};

}  // namespace sim
