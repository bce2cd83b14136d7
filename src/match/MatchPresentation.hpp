#pragma once

#include <memory>

#include "engine/Sprite.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace match {

class BotMovementZone;
class GameManager;

// What the "Game" scene shows and plays around the play itself: the sounds, the user's kit, the
// arrow to the ball, the computer players' off-screen markers and the dancers of the goal
// celebrations. The scene builder and the interface call in here once each.
class MatchPresentation {
  public:
    MatchPresentation() = delete;

    // The sound player with its two sources and the game's clips.
    static void AddSounds(engine::Scene& scene);
    // On the user's player: its kit ("Equipacion", dressed from "user_avatar") and the arrow
    // that points at the ball while the ball is off screen.
    static void DressUser(engine::Scene& scene, engine::GameObject& player);
    // On a computer player of the template: its off-screen marker, a rival's or a team-mate's.
    static void AddIndicator(engine::Scene& scene, engine::GameObject& object,
                             BotMovementZone& bot);
    // The celebration panels' dancers, kits and texts, the stick they hide, and the dances.
    static void DressCelebrations(engine::Scene& scene, GameManager& manager);
    // The face of the rivals' lead, as their celebrations show it.
    static std::shared_ptr<const engine::Sprite> RivalFace();
};

}  // namespace match
