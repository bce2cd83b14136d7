#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The start-up scene the game opens in: the title, a loading bar with its percentage and the
// controller that goes on to the home or the registration screen.
class LoadingScene {
  public:
    static constexpr const char* kName = "Loading";
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
