#pragma once

#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"

namespace sim {

// A moving body with a circle collider, as a scene sets it up.
struct BodyDef {
    FixedVec2 position;
    FixedVec2 velocity;
    Fixed radius = Fixed(1) / Fixed(2);
    Fixed mass = Fixed(1);  // zero or less: moved only by its own velocity, never pushed
    Fixed linearDamping = Fixed(0);
    Fixed friction = Fixed::FromRaw(Fixed::kOneRaw * 2 / 5);  // 0.4
    Fixed bounciness = Fixed(0);
    bool isTrigger = false;  // reports entries and collides with nothing
};

}  // namespace sim
