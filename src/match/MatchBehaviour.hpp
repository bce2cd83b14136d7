#pragma once

#include "engine/Component.hpp"
#include "sim/FixedVec2.hpp"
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
    // The same, but drawn `between` (0 to 1) of the way from `previous`, where the body stood a
    // tick before, to where it stands now: frames come faster than ticks, and a body shown only
    // at its ticks would stand still every few frames. A jump longer than any run or shot (a
    // respawn, a teleport) is shown at once.
    void FollowBody(sim::FixedVec2 previous, float between);

  private:
    friend class MatchSimulation;

    MatchSimulation* host_ = nullptr;
    // Where the body stood a tick before the latest, and before the frame's last tick.
    sim::FixedVec2 tickBefore_;
    sim::FixedVec2 beforeLastTick_;
};

}  // namespace match
