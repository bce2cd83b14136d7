#pragma once

#include "engine/Component.hpp"

namespace profile {

// The confetti of a result: the pieces (the element's children) drift down through the element,
// each at its own pace and sway, and come in again at the top once they leave at the bottom.
class ResultConfetti : public engine::Component {
  public:
    // Pixels a second of the slowest piece; the others fall up to twice as fast.
    float fallSpeed = 90.0F;

  protected:
    void Update() override;
};

}  // namespace profile
