#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace match {

// The orthographic match camera's controller: it is handed the user's player when the simulation
// starts and keeps the limits of the camera's travel. Until it follows the play, the camera stays
// where the scene put it, showing the whole pitch.
class CameraController : public engine::Component {
  public:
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

  protected:
    void Awake() override;
};

}  // namespace match
