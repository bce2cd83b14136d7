#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The sound player of the screens around the matches, "SoundManagerHome", with its effects,
// its music source and the slot machine's reels source.
class HomeSounds {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
