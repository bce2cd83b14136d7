#pragma once

#include "engine/Vector2.hpp"
#include "match/PitchLayout.hpp"

namespace engine {
class Light;
class MeshRenderer;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace scenes {

// What stands around the play in the "Game" scene: the stands and their crowd, the floodlights
// of a night match, the rain and the snow, and the scenery's choice among them ("Escenarios").
class StadiumBuilder {
  public:
    // The pieces of the pitch and the ball the scenery dresses.
    struct Pieces {
        engine::SpriteRenderer* campo = nullptr;
        engine::MeshRenderer* cesped = nullptr;
        // The world size of the grass round the pitch.
        engine::Vector2 grassSize;
        engine::MeshRenderer* balon = nullptr;
        engine::Light* luzPrincipal = nullptr;
    };

    StadiumBuilder() = delete;

    static void Build(engine::Scene& scene, const match::PitchLayout& layout, const Pieces& pieces);

    // How the stands lie: seats along each side, rows stepping back from the pitch.
    static constexpr int kSeatsPerBlock = 11;
    static constexpr int kEndBlocks = 8;
    static constexpr int kSideBlocks = 3;
    static constexpr int kEndRows = 10;
    static constexpr int kSideRows = 12;
};

}  // namespace scenes
