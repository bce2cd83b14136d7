#pragma once

namespace sim {

// Three single-precision components, as the presentation side holds positions and scales.
struct Float3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

}  // namespace sim
