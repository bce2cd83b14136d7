#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The sound player of the screens around the matches, "SoundManagerHome", with its effects,
// its music source and the slot machine's reels source. With music, the manager's music source
// is the persistent "MusicaPrincipal"'s, made on the first home-side screen that wants it.
class HomeSounds {
  public:
    static void Build(engine::Scene& scene, bool music);
};

}  // namespace scenes
