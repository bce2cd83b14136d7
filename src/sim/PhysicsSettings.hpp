#pragma once

#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"

namespace sim {

// Tuning of the physics step, in one place with readable names.
struct PhysicsSettings {
    FixedVec2 gravity;  // a top-down pitch has none
    // Contacts start from the impulses that held them last substep, so three passes keep
    // collisions, bounces and resting contacts right; each pass is most of the solver's time.
    int velocityIterations = 3;
    int positionIterations = 2;
    // Approach speeds below this do not bounce, so resting contacts stay quiet.
    Fixed restitutionThreshold = Fixed(1);
    // Position correction: the share of an overlap removed per iteration, the overlap left alone
    // so contacts persist, and the largest correction in one iteration.
    Fixed correctionFactor = Fixed::FromRaw(Fixed::kOneRaw / 5);
    Fixed linearSlop = Fixed::FromRaw(Fixed::kOneRaw / 200);
    Fixed maxCorrection = Fixed::FromRaw(Fixed::kOneRaw / 5);
    // A body moves at most three quarters of its radius per substep, so nothing passes through a
    // wall, a post or another body; this caps the number of substeps of one tick.
    int maxSubsteps = 64;
    // Bodies smaller than this are treated as this large when choosing substeps.
    Fixed minTravelRadius = Fixed::FromRaw(Fixed::kOneRaw / 16);
};

}  // namespace sim
