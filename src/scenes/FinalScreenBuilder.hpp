#pragma once

namespace engine {
class Scene;
}

namespace match {
class GameManager;
}

namespace scenes {

// The result panel of the "Game" scene, inside the place the match keeps for it
// ("CanvasFinal/FinalScreen"): the background of the result, the titles over both characters,
// the score, the final clock, the stars and cash won, the division with its bar, and the row of
// follow-up buttons, which closes ranks around the ones the result offers.
class FinalScreenBuilder {
  public:
    FinalScreenBuilder() = delete;

    static void Build(engine::Scene& scene, match::GameManager& manager);
};

}  // namespace scenes
