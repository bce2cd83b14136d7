#pragma once

#include <memory>

#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/Sprite.hpp"
#include "engine/TimeSpan.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace profile {

// One player of the selection carousel: its face in a frame, its name, and while it is still
// locked the time left until it unlocks.
class PlayerSelectionItem : public engine::Component {
  public:
    engine::Image* border = nullptr;
    engine::Image* avatar = nullptr;
    std::shared_ptr<const engine::Sprite> activeSprite;
    std::shared_ptr<const engine::Sprite> inactiveSprite;
    engine::Color activeBorder = engine::Color::White();
    engine::Color inactiveBorder = engine::Color::White();
    // Hours after registration at which the player unlocks.
    int hoursToUnblock = 0;
    engine::Label* timer = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Label* playerName = nullptr;
    bool isUnblocked = false;

    void SetSelected(bool selected);
    // Unlocks the player once `elapsed` since registration reaches its hours, otherwise shows
    // the time left; returns whether it is unlocked.
    bool SetTimer(engine::TimeSpan elapsed);
    // The player's button: brings the player to the middle, or opens or closes its balloon.
    void PlayerPressed();
};

}  // namespace profile
