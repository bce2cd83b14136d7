#pragma once

#include <memory>

#include "engine/Component.hpp"

namespace engine {
class Material;
}

namespace shell {

// A background whose picture scrolls vertically, slowly and without end: its material's picture
// moves on by `velocity` of its height every second of game time, so that it stands still while
// a video or the pause holds the game.
class BackgroundAnim : public engine::Component {
  public:
    // Picture heights a second.
    float velocity = 0.04F;

  protected:
    // The material of the object's renderer, or of its image.
    void OnEnable() override;
    void Update() override;

  private:
    std::shared_ptr<engine::Material> material_;
};

}  // namespace shell
