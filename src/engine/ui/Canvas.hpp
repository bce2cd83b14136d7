#pragma once

#include "engine/Component.hpp"

namespace engine {

// The root of a user-interface tree, drawn over the world on the logical 1280x720 screen.
// Canvases draw in rising sortingOrder; within one, children draw after their parents.
class Canvas : public Component {
  public:
    static constexpr float kWidth = 1280.0F;
    static constexpr float kHeight = 720.0F;

    int sortingOrder = 0;
};

}  // namespace engine
