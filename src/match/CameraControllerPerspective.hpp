#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace match {

// The perspective match camera, the alternative to CameraController: it zooms by its distance.
// Before the first kick-off it stays where the scene put it; from then on, after every frame's
// updates, it pulls back to kCentreDepth over `centro` while play is stopped, and comes in to
// normalSize behind the user's player, within its limits, while play runs, moving sizeLerpSpeed
// a frame in depth.
class CameraControllerPerspective : public engine::Component {
  public:
    using LateUpdatesOnlyWhenWatched = CameraControllerPerspective;

    static constexpr float kCentreDepth = -52.8F;
    static constexpr float kPlayerSmoothTime = 0.3F;
    static constexpr float kCentreSmoothTime = 1.0F;

    engine::Camera* cam = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* abajo_izquierda = nullptr;
    engine::GameObject* abajo_derecha = nullptr;
    engine::GameObject* arriba_derecha = nullptr;
    engine::Vector3 velocity;
    engine::GameObject* rivalIndicator = nullptr;
    float normalSize = -35.0F;
    float sizeLerpSpeed = 0.5F;
    engine::Vector3 camPosAux;
    engine::Transform* centro = nullptr;

    void Init(engine::GameObject* userPlayer) { player = userPlayer; }
    void ShowIndicator();
    void TrackPlayer();
    void TrackCenter();
    void GetCamPos();

  protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace match
