#pragma once

#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/ShapeKind.hpp"

namespace sim {

// A shape that never moves. Coordinates are relative to the owning object's position when the
// shape is created.
struct StaticShapeDef {
    ShapeKind kind = ShapeKind::Circle;
    FixedVec2 a;   // circle centre, segment start or box centre
    FixedVec2 b;   // segment end or box half extents
    Fixed radius;  // circle radius or segment thickness (half of it)
    Fixed friction = Fixed::FromRaw(Fixed::kOneRaw * 2 / 5);
    Fixed bounciness = Fixed(0);
    bool isTrigger = false;

    static StaticShapeDef Circle(FixedVec2 centre, Fixed radius) {
        return {ShapeKind::Circle, centre, {}, radius};
    }
    static StaticShapeDef Segment(FixedVec2 from, FixedVec2 to, Fixed radius = Fixed(0)) {
        return {ShapeKind::Segment, from, to, radius};
    }
    static StaticShapeDef Box(FixedVec2 centre, FixedVec2 halfExtents) {
        return {ShapeKind::Box, centre, halfExtents, Fixed(0)};
    }
};

}  // namespace sim
