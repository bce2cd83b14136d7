#pragma once

#include <vector>

#include "engine/SceneSimulation.hpp"
#include "sim/Simulation.hpp"

namespace engine {
class Scene;
}

namespace match {

class MatchBehaviour;

// The match's simulation inside the "Game" scene: each frame runs the ticks the frame's game time
// asks for, then moves the scene objects of the moving bodies (ball, players) to where the ticks
// left their bodies, so that everything drawn and every late update sees this frame's play. The
// scene objects are presentation: nothing the simulation decides reads them.
class MatchSimulation final : public engine::SceneSimulation {
  public:
    explicit MatchSimulation(sim::SimulationConfig config = {});
    ~MatchSimulation() override;
    MatchSimulation(const MatchSimulation&) = delete;
    MatchSimulation& operator=(const MatchSimulation&) = delete;

    // The match simulation of a scene, or nullptr when it runs none.
    static MatchSimulation* Of(const engine::Scene& scene);

    sim::Simulation& simulation() { return simulation_; }
    int ticksLastFrame() const { return ticksLastFrame_; }

    void Advance(double gameDeltaSeconds) override;

    // Objects whose scene position follows their body after every frame's ticks.
    void Follow(MatchBehaviour& object);
    void Unfollow(MatchBehaviour& object);

  private:
    sim::Simulation simulation_;
    std::vector<MatchBehaviour*> followers_;
    int ticksLastFrame_ = 0;
    // Ticks ran while nobody watched, so the followers' positions a tick before are not known.
    bool unshownTicks_ = false;
};

}  // namespace match
