#include "match/CameraController.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace match {

void CameraController::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
}

}  // namespace match
