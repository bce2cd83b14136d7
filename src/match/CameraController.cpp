/*
 * Moves the match camera once a frame. LateUpdate does nothing without a manager or while the
 * engine is not watched; otherwise the manager's flags choose TrackBall or TrackPlayer. Both work
 * on the same spring velocity and size, so a change of target carries on from the camera's present
 * motion.
 */
#include "match/CameraController.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Camera.hpp"
#include "match/BallMovement.hpp"
#include "match/CameraMath.hpp"
#include "match/GameManager.hpp"

namespace match {

void CameraController::Awake() {
    cam = gameObject().GetComponent<engine::Camera>();
}

void CameraController::LateUpdate() {
    const GameManager* manager = GameManager::instance;
    if (manager == nullptr || !engine::Engine::Current().watched) {
        return;
    }
    if (!manager->gameStarted || manager->gamePaused) {
        TrackBall();
    } else {
        TrackPlayer();
    }
}

void CameraController::ShowIndicator() {
    if (rivalIndicator != nullptr) {
        rivalIndicator->SetActive(true);
    }
}

void CameraController::TrackBall() {
    if (cam == nullptr || GameManager::ball == nullptr) {
        return;
    }
    // One step a frame, then exactly startSize: from 20 to 28 in steps of 0.2 takes about 40
    // frames, and a last step beyond 28 is set back on the next frame.
    cam->orthographicSize =
        cam->orthographicSize < startSize ? cam->orthographicSize + sizeLerpSpeed : startSize;
    const engine::Vector3 target = GameManager::ball->transform().position() + offset;
    transform().SetPosition(CameraMath::SmoothDamp(transform().position(), target, velocity,
                                                   kSmoothTime, engine::Time::deltaTime()));
}

void CameraController::TrackPlayer() {
    if (cam == nullptr || player == nullptr) {
        return;
    }
    const engine::Vector3 target = player->transform().position() + offset;
    cam->orthographicSize =
        cam->orthographicSize > normalSize ? cam->orthographicSize - sizeLerpSpeed : normalSize;
    const engine::Vector3 followed = CameraMath::SmoothDamp(
        transform().position(), target, velocity, kSmoothTime, engine::Time::deltaTime());
    // Clamped after the spring, so the limits hold even when the player stands beyond them.
    transform().SetPosition(
        CameraMath::ClampToLimits(followed, abajo_izquierda, abajo_derecha, arriba_derecha));
}

}  // namespace match
