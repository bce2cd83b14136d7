#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace match {

// The perspective match camera's controller, the alternative to CameraController: handed the
// user's player when the simulation starts, with the limits of its travel and its centre shot.
class CameraControllerPerspective : public engine::Component {
  public:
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

  protected:
    void Awake() override;
};

}  // namespace match
