#pragma once

#include <cstdint>
#include <deque>

#include "bots/AvoidDir.hpp"
#include "engine/Component.hpp"
#include "sim/FixedVec2.hpp"

namespace engine {
class Scene;
}

namespace sim {
class Simulation;
}

namespace match {

class GameManager;
class PlayerMovement;

// Plays the user's player for a match without anybody at the controls: every tick, before the
// player reads its input, it decides like a computer player would (chase and shoot when it is
// the nearest of its side or the ball is in its half, ask for the ball when a team-mate has it,
// cover the goal otherwise) and moves the stick and the fingers as a person would, so that the
// player's own input path writes the tick's input record.
class Autopilot : public engine::Component {
  public:
    // Fewest ticks between two pass requests.
    static constexpr std::uint64_t kRequestPause = 150;

    // Puts an autopilot on the user's player of a "Game" scene whose objects exist.
    static Autopilot& Attach(engine::Scene& scene);

    // One tick's stick and fingers.
    void Think();

  private:
    void Steer(sim::FixedVec2 direction);
    void Chase(const PlayerMovement& player, sim::FixedVec2 ball, sim::FixedVec2 goal);
    static bool TeammateHasBall(const GameManager& manager);
    static bool NearestOfSide(const GameManager& manager, sim::FixedVec2 me, sim::FixedVec2 ball);

    // Finger counts of the coming ticks; none planned means no finger.
    std::deque<int> fingers_;
    // The match's simulation, whose tick numbers space the pass requests.
    sim::Simulation* simulation_ = nullptr;
    AvoidDir side_ = AvoidDir::None;
    std::uint64_t lastRequestTick_ = 0;
};

}  // namespace match
