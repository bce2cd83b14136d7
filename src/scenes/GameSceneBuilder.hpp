#pragma once

#include "match/PitchLayout.hpp"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

// Builds the "Game" scene: the match's simulation, the pitch from data/pitch.json (grass and
// lines, walls, goals with posts and triggers, corners, spawn points, zones, the tutorial zone),
// the ball, the user's player and the computer players' template, a fixed camera over the whole
// pitch with its controllers, the sound effects and the interface.
//
// The camera: "Main Camera" stands still, orthographic, showing the whole pitch. Its
// CameraController (and the inactive "Perspective Camera" with CameraControllerPerspective) are
// handed the user's player when the simulation starts; a controller that follows the play moves
// the camera from there, within the limits "CameraLimits/abajo_izquierda", ".../abajo_derecha"
// and ".../arriba_derecha".
class GameSceneBuilder {
  public:
    static constexpr const char* kName = "Game";

    GameSceneBuilder() = delete;

    // With the packaged pitch layout.
    static void Build(engine::Scene& scene);
    static void Build(engine::Scene& scene, const match::PitchLayout& layout);
    static void Register(engine::SceneManager& scenes);
};

}  // namespace scenes
