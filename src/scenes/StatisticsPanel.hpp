#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The career statistics of the home screen: the button "Estadisticas" beside the match sizes, and
// the pop-up it opens over the pop-up canvas with the totals of every match played to its end.
class StatisticsPanel {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& popUps);
};

}  // namespace scenes
