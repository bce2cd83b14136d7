#include "match/CameraControllerPerspective.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace match {

void CameraControllerPerspective::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
    camPosAux = transform().position();
}

}  // namespace match
