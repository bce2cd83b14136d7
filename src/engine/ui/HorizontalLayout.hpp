#pragma once

#include "engine/Component.hpp"

namespace engine {

// Lines up the active children of its element side by side, centred in it, each at its own size
// and vertically centred, with a gap between them. Children that are shown or hidden later
// close ranks before the frame is drawn.
class HorizontalLayout : public Component {
  public:
    float spacing = 20.0F;

    // Places the children now.
    void Arrange();

  protected:
    void LateUpdate() override;
};

}  // namespace engine
