#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The goals leaderboard of the home screen: the pop-up "ranking" with the best totals
// ("mejores/1" to "mejores/5") and the latest ("ultimos/1" …), and its button "Mostrarranking".
class RankingPanel {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& popUps);
};

}  // namespace scenes
