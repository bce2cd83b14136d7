#pragma once

namespace engine {

// The running engine's general random source, reachable from anywhere in the game.
class Random {
  public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float value();
};

}  // namespace engine
