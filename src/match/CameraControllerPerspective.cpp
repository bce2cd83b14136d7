/*
 * Moves a camera whose zoom is its z. LateUpdate first copies the current position to camPosAux,
 * then calls TrackCenter or TrackPlayer, which step the depth from that copy; without GetCamPos
 * before them they would step from an old depth. Both share the spring's velocity.
 */
#include "match/CameraControllerPerspective.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "match/CameraMath.hpp"
#include "match/GameManager.hpp"

namespace match {

void CameraControllerPerspective::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
    camPosAux = transform().position();
}

void CameraControllerPerspective::LateUpdate() {
    const GameManager* manager = GameManager::instance;
    if (manager == nullptr || !manager->gameStarted || !engine::Engine::Current().watched) {
        return;
    }
    GetCamPos();
    if (manager->gamePaused) {
        TrackCenter();
    } else {
        TrackPlayer();
    }
}

void CameraControllerPerspective::ShowIndicator() {
    if (rivalIndicator != nullptr) {
        rivalIndicator->SetActive(true);
    }
}

void CameraControllerPerspective::GetCamPos() {
    camPosAux = transform().position();
}

void CameraControllerPerspective::TrackPlayer() {
    if (player == nullptr) {
        return;
    }
    // From -52.8 the depth rises by 0.5 a frame to -35.3 after 35 frames, then to -34.8, and the
    // next frame sets it to -35.
    const float z = camPosAux.z < normalSize ? camPosAux.z + sizeLerpSpeed : normalSize;
    const engine::Vector3 at = player->transform().position();
    const engine::Vector3 followed =
        CameraMath::SmoothDamp(transform().position(), {at.x, at.y, z}, velocity, kPlayerSmoothTime,
                               engine::Time::deltaTime());
    engine::Vector3 clamped =
        CameraMath::ClampToLimits(followed, abajo_izquierda, abajo_derecha, arriba_derecha);
    // Depth takes the stepped value itself; the spring's own z would lag behind it.
    clamped.z = z;
    transform().SetPosition(clamped);
}

void CameraControllerPerspective::TrackCenter() {
    if (centro == nullptr) {
        return;
    }
    // Coming from -35 the test fails at once, so the spring's goal is -52.8 straight away and the
    // spring alone sets the pace of the pull-back.
    const float z = camPosAux.z < kCentreDepth ? camPosAux.z + sizeLerpSpeed : kCentreDepth;
    const engine::Vector3 at = centro->position();
    transform().SetPosition(CameraMath::SmoothDamp(transform().position(), {at.x, at.y, z},
                                                   velocity, kCentreSmoothTime,
                                                   engine::Time::deltaTime()));
}

}  // namespace match
