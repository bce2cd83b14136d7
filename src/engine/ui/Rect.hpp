#pragma once

namespace engine {

// An axis-aligned rectangle in canvas pixels: x to the right, y downwards, from the top-left.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
