#pragma once

#include "engine/Component.hpp"

namespace engine {
class ScrollView;
}

namespace shell {

// A list that drifts along by itself, a little every frame drawn (so faster on a faster
// display), from its left end to its right, where it stays; a finger can still drag it back.
class ScrollAutomatic : public engine::Component {
  public:
    // Of the horizontal normalized position, each frame.
    static constexpr float kStep = 0.001F;

    engine::ScrollView* scroll = nullptr;

  protected:
    void Update() override;
};

}  // namespace shell
