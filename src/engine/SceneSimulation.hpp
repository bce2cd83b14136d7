#pragma once

namespace engine {

// A fixed-step simulation that a scene runs inside the frame loop, after the updates: each frame
// hands it the frame's game time and it runs as many ticks as that time asks for.
class SceneSimulation {
  public:
    virtual ~SceneSimulation() = default;
    virtual void Advance(double gameDeltaSeconds) = 0;
};

}  // namespace engine
