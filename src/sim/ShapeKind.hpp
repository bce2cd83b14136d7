#pragma once

#include <cstdint>

namespace sim {

enum class ShapeKind : std::uint8_t {
    Circle,   // posts
    Segment,  // walls and goal frames: a capsule of the given radius around a line segment
    Box,      // axis-aligned rectangles: goal mouths, zones, solid blocks
};

}  // namespace sim
