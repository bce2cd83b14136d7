#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// The slot machine: three reels behind a panel, the spin button, the spins left and the time to
// the next five, the video for more spins, the prize pop-up and the way back home.
class SlotMachineScene {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
