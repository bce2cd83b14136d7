#pragma once

#include <cstddef>
#include <functional>

#include "sim/Fixed.hpp"
#include "sim/ObjectDef.hpp"
#include "sim/PhysicsSettings.hpp"

namespace sim {

class Simulation;
class SimBehaviour;

// Builds the local player object when the simulation starts. It receives a definition already
// named "player(Clone)" and marked locally controlled, fills in the rest (body, tag, position),
// adds the object to the simulation and returns it.
using PlayerFactory = std::function<SimBehaviour&(Simulation& simulation, ObjectDef def)>;

struct SimulationConfig {
    Fixed tickLength = Fixed::FromRaw(Fixed::kOneRaw / 50);  // 0.02 s, 50 ticks a second
    PhysicsSettings physics;
    // Ticks one Advance may run; 0 means as many as the elapsed time asks for.
    int maxTicksPerAdvance = 0;
    // How many of the latest ticks keep their saved state.
    std::size_t stateHistoryLength = 8;
    PlayerFactory playerTemplate;
};

}  // namespace sim
