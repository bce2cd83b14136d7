#pragma once

namespace engine {
class Scene;
}

namespace match {

class GameManager;

// The match's interface on the 1280x720 canvas: scoreboard, goal banner with the celebration
// pieces, countdown, help overlays, daily-challenge pop-up, touch controls with the skill
// buttons, rival-skill icons and the result screen's place. Wires the manager's references.
class MatchHud {
  public:
    MatchHud() = delete;

    // The width of the canvas the HUD is laid out on.
    static constexpr float kCanvasWidth = 1280.0F;
    // The strips along the top (scoreboard) and the bottom (tips) of the canvas that the pitch
    // is framed between in play, so that nothing that plays passes under them.
    static constexpr float kTopStrip = 64.0F;
    static constexpr float kBottomStrip = 50.0F;

    static void Build(engine::Scene& scene, GameManager& manager);
};

}  // namespace match
