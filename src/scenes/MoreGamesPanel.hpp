#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The maker's other games: the panel "MoreGames" with one game at a time ("Juego1" to "Juego3",
// each with its button "Abrir"), the arrows "Anterior" and "Siguiente", and its button
// "MasJuegos" on the home screen.
class MoreGamesPanel {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& popUps);
};

}  // namespace scenes
