#pragma once

#include "engine/Component.hpp"

namespace engine {
class UiRect;
}

namespace profile {

// One reel of the slot machine: a vertical strip of symbol screens seen through the reel's
// window. Each step moves the strip on by one screen, back to the first after the last.
class SlotReel : public engine::Component {
  public:
    engine::UiRect* strip = nullptr;
    int screenCount = 1;
    // Canvas pixels from one screen to the next.
    float step = 0.0F;
    int currentScreen = 0;

    void Advance();
};

}  // namespace profile
