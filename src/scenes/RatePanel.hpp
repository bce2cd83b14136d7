#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The rating prompt of the home screen: "RateManager" holding the pop-up "askObject", with
// "GoToStoreAndRate" and "RateLater"; its close button counts as later.
class RatePanel {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& popUps);
};

}  // namespace scenes
