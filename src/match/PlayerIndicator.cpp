/*
 * Steers an icon on the canvas that points to a computer player outside the view. Start picks the
 * icon and moves it to the canvas, and LateUpdate places, scales and shows or hides it from the
 * player's current position. OnDisable and OnDestroy take it off the screen again. Every step is
 * skipped while the icon or the canvas is missing.
 */
#include "match/PlayerIndicator.hpp"

#include <algorithm>

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"
#include "match/CameraMath.hpp"
#include "match/GameManager.hpp"
#include "match/MatchHud.hpp"
#include "match/PlayerMovement.hpp"

namespace match {

void PlayerIndicator::Start() {
    mainCamera = engine::Camera::main();
    if (GameManager::instance != nullptr) {
        mainCanvas = GameManager::instance->canvasUI;
    }
    // The choice comes before the reparenting, so only the icon that will be used moves to the
    // canvas.
    if (bot != nullptr && bot->team == Team::Left) {
        m_icon = m_iconFriend;
    }
    if (m_icon != nullptr && mainCanvas != nullptr) {
        m_icon->gameObject().SetParent(&mainCanvas->gameObject());
        // Placed by its centre from the canvas's top-left corner.
        m_icon->anchorMin = {0.0F, 0.0F};
        m_icon->anchorMax = {0.0F, 0.0F};
        m_icon->pivot = {0.5F, 0.5F};
    }
}

void PlayerIndicator::LateUpdate() {
    if (mainCamera == nullptr || m_icon == nullptr || bot == nullptr || mainCanvas == nullptr ||
        !engine::Engine::Current().watched) {
        return;
    }
    const engine::Vector3 at = bot->transform().position();
    engine::Vector3 edge =
        CameraMath::EdgePoint(mainCamera->WorldToViewportPoint(at), m_edgeBuffer);
    // Clear of the scoreboard and the tips along the top and bottom edges.
    edge.y = std::clamp(edge.y, MatchHud::kTopStrip + m_edgeBuffer,
                        engine::Camera::pixelHeight() - MatchHud::kBottomStrip - m_edgeBuffer);
    m_icon->anchoredPosition = {edge.x, edge.y};
    m_icon->transform().localPosition.z = edge.z;

    // Without a user's player to measure from, the icon keeps its last scale.
    if (const GameManager* manager = GameManager::instance;
        manager != nullptr && manager->player != nullptr) {
        const float scale =
            CameraMath::IndicatorScale((at - manager->player->transform().position()).magnitude());
        m_icon->transform().localScale = {scale, scale, scale};
    }
    // A player without a renderer counts as off screen, so the icon shows. It was placed above
    // even while hidden and therefore appears in the right spot.
    const bool onScreen = bot->rend != nullptr && bot->rend->isVisible();
    m_icon->gameObject().SetActive(!onScreen);
}

void PlayerIndicator::OnDisable() {
    if (m_icon != nullptr && mainCanvas != nullptr) {
        // Nothing else would hide it, since the icon is not a child of the player; a later
        // LateUpdate decides its visibility anew.
        m_icon->gameObject().SetActive(false);
    }
}

void PlayerIndicator::OnDestroy() {
    // The icon lives on the canvas, not under the player, so it has to be taken down here.
    if (m_icon != nullptr && mainCanvas != nullptr) {
        engine::GameObject::Destroy(m_icon->gameObject());
    }
}

}  // namespace match
