#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace match {

// The orthographic match camera: after every frame's updates it follows the ball, zoomed out to
// startSize, while play is stopped (before the first kick-off and after each goal), and the
// user's player, zoomed in to normalSize and kept within its limits, while play runs. The size
// changes by sizeLerpSpeed a frame; the position follows on a one-second spring.
class CameraController : public engine::Component {
  public:
    using LateUpdatesOnlyWhenWatched = CameraController;

    static constexpr float kSmoothTime = 1.0F;

    engine::Camera* cam = nullptr;
    engine::GameObject* player = nullptr;
    engine::Vector3 offset;
    engine::GameObject* abajo_izquierda = nullptr;
    engine::GameObject* abajo_derecha = nullptr;
    engine::GameObject* arriba_derecha = nullptr;
    engine::Vector3 velocity;
    float normalSize = 20.0F;
    float startSize = 28.0F;
    float sizeLerpSpeed = 0.2F;
    engine::GameObject* rivalIndicator = nullptr;

    void Init(engine::GameObject* userPlayer) { player = userPlayer; }
    void ShowIndicator();
    void TrackPlayer();
    void TrackBall();

  protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace match
