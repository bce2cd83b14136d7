/*
 * While the engine is watched, finds the ball once it exists, then shows or hides the arrow and
 * turns it, late in the frame so that the ball has already moved.
 */
#include "match/ArrowIndicator.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "match/BallMovement.hpp"
#include "match/CameraMath.hpp"
#include "match/GameManager.hpp"

namespace match {

void ArrowIndicator::Start() {
    FindBall();
}

void ArrowIndicator::FindBall() {
    // A target that is already set is kept, so calling this every frame costs little.
    if (target == nullptr && GameManager::ball != nullptr) {
        target = &GameManager::ball->gameObject();
        balonRenderer = target->GetComponentInChildren<engine::MeshRenderer>();
    }
}

void ArrowIndicator::LateUpdate() {
    if (!engine::Engine::Current().watched) {
        return;
    }
    // The manager publishes the ball when the simulation starts, which may be after this starts.
    FindBall();
    if (arrow == nullptr || target == nullptr || balonRenderer == nullptr) {
        return;
    }
    arrow->SetActive(!balonRenderer->isVisible());
    arrow->transform().SetRotation(
        CameraMath::LookAtAngle(arrow->transform().position(), target->transform().position()));
}

}  // namespace match
