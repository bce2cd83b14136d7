#pragma once

#include "engine/Vector2.hpp"

namespace engine {

// One finger (or the mouse) on the interface, in canvas pixels (1280x720, y down).
struct PointerEvent {
    int fingerId = 0;
    Vector2 position{};
    // Where the finger went down.
    Vector2 pressPosition{};
    // How far it moved since the previous event of the same finger.
    Vector2 delta{};
};

}  // namespace engine
