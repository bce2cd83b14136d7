#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// "Home": the header with the user's avatar, name, division with its bar and cash; the
// character in the user's kit in the middle; the match sizes ("PlaySinglePlayer", "PlayDuo",
// "PlayTrio", "PlayQuad") that open the second-skill pop-up "popUpVideoSkill" with "Jugar";
// the daily challenge "PlayDailyChallenge" with its countdown; the players "Jugadores"; and the
// envelope "sobre" with its messages.
class HomeScene {
  public:
    static constexpr const char* kName = "Home";
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
