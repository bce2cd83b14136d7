#pragma once

#include "engine/Component.hpp"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

namespace match {

class BotMovementZone;

// The marker of a computer player who is off screen: an icon on the interface at the screen's
// edge on the player's side, smaller the farther the player is from the user's. Rivals show
// m_icon, team-mates m_iconFriend; the icon moves onto the manager's indicator canvas at the
// first frame, and goes with the player when it is disabled or destroyed.
class PlayerIndicator : public engine::Component {
  public:
    using LateUpdatesOnlyWhenWatched = PlayerIndicator;

    engine::Camera* mainCamera = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    BotMovementZone* bot = nullptr;
    engine::UiRect* m_icon = nullptr;
    engine::UiRect* m_iconFriend = nullptr;
    // Canvas pixels kept free between the icon's centre and the screen's edge.
    float m_edgeBuffer = 40.0F;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace match
