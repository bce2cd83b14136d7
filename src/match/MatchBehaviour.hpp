#pragma once

#include "engine/Component.hpp"
#include "sim/ObjectDef.hpp"
#include "sim/SimBehaviour.hpp"

namespace match {

class MatchSimulation;

// A piece of the match that lives both in the scene (frame hooks, routines on the engine's clocks,
// references to labels and panels) and in the simulation (start, input, tick and trigger calls,
// its body). The scene object shows where the body is; the body is the truth.
class MatchBehaviour : public engine::Component, public sim::SimBehaviour {
  public:
    ~MatchBehaviour() override;

    // Adds this object to the match's simulation. A moving object's scene position then follows
    // its body after every frame's ticks.
    void JoinSimulation(MatchSimulation& host, sim::ObjectDef def, bool followBody);
    // Puts the scene object where the body stands, keeping its depth, and gives it the body's
    // scale.
    void FollowBody();

  private:
    friend class MatchSimulation;

    MatchSimulation* host_ = nullptr;
};

}  // namespace match
