#pragma once

#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

namespace match {

// Shows the on-screen stick and the touch hints only while the player plays by touch or with
// the mouse; a player on the keys or a pad sees the pitch there instead. They come back at the
// first touch or mouse press.
class TouchControlsView : public engine::Component {
  public:
    std::vector<engine::GameObject*> controls;

  protected:
    void Update() override;
};

}  // namespace match
