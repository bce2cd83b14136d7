#pragma once

#include <compare>
#include <cstdint>

namespace sim {

// Handle of a moving body in the physics world. Handles are never reused, so a stale one simply
// finds nothing.
struct BodyId {
    std::uint32_t value = 0;

    constexpr bool Valid() const { return value != 0; }
    friend constexpr auto operator<=>(BodyId a, BodyId b) = default;
};

}  // namespace sim
