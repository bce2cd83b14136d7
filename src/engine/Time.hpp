#pragma once

#include <cstdint>

namespace engine {

// Read access to the running engine's clocks from anywhere in the game, in seconds.
class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace engine
