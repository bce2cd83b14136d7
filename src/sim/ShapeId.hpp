#pragma once

#include <compare>
#include <cstdint>

namespace sim {

// Handle of a static shape (wall, post, goal frame or trigger zone) in the physics world. It
// shares its numbering with body handles, so the two never collide.
struct ShapeId {
    std::uint32_t value = 0;

    constexpr bool Valid() const { return value != 0; }
    friend constexpr auto operator<=>(ShapeId a, ShapeId b) = default;
};

}  // namespace sim
