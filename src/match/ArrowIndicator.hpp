#pragma once

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace match {

// The arrow that points at the ball while the ball is off screen: after every frame's updates
// it shows exactly while the ball's model is out of the main camera's view, and turns its +y
// toward the ball.
class ArrowIndicator : public engine::Component {
  public:
    using LateUpdatesOnlyWhenWatched = ArrowIndicator;

    engine::GameObject* arrow = nullptr;
    // The ball's object and its model, found at the first frame (or as soon as there is one).
    engine::GameObject* target = nullptr;
    engine::MeshRenderer* balonRenderer = nullptr;

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void FindBall();
};

}  // namespace match
