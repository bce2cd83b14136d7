#pragma once

#include "engine/SceneSimulation.hpp"
#include "sim/Simulation.hpp"

namespace engine {

// Runs a deterministic simulation inside a scene: each frame hands the frame's game time to
// the simulation, which runs as many fixed ticks as it asks for. A time scale of 0 therefore
// freezes the simulation along with the rest of game time.
class SimulationHost final : public SceneSimulation {
  public:
    explicit SimulationHost(sim::SimulationConfig config = {}) : simulation_(std::move(config)) {}

    sim::Simulation& simulation() { return simulation_; }
    // Ticks run in the latest frame.
    int ticksLastFrame() const { return ticksLastFrame_; }

    void Advance(double gameDeltaSeconds) override {
        ticksLastFrame_ = simulation_.Advance(gameDeltaSeconds);
    }

  private:
    sim::Simulation simulation_;
    int ticksLastFrame_ = 0;
};

}  // namespace engine
