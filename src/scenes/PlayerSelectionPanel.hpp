#pragma once

#include <functional>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// The player-selection panel of the home screen, "PlayerSelection": a carousel of the roster's
// players (each named after the player, with its button "PlayerPressed"), how many are
// unlocked, the information balloon and the close button "Cerrar". Built hidden; `chosen` runs
// after every choice of a player.
class PlayerSelectionPanel {
  public:
    PlayerSelectionPanel() = delete;

    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas,
                                     std::function<void()> chosen);
};

}  // namespace scenes
