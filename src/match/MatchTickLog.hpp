#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "match/MatchRecording.hpp"

namespace engine {
class Engine;
}
namespace sim {
class InputRecord;
class Simulation;
}  // namespace sim

namespace match {

// Follows the match simulations of a run, one scene after another, and hands out each tick's
// record (its input and its checksum) once the tick is complete. Watch before every frame; Flush
// once the frame's ticks are over and before its scene change (from the frame's draw step).
class MatchTickLog {
  public:
    using Listener = std::function<void(const MatchRecording::Tick& tick)>;

    explicit MatchTickLog(Listener listener);

    // Joins the active scene's simulation when it is a new one; true when it did.
    bool Watch(engine::Engine& engine);
    // Completes the frame's last tick.
    void Flush();

  private:
    // Shared with the probes, which may outlive the log inside their simulations.
    struct State {
        Listener listener;
        sim::Simulation* watched = nullptr;
        int match = -1;
        std::optional<MatchRecording::Tick> pending;

        void OnTick(std::uint64_t tick, const sim::InputRecord& input, std::uint64_t previous);
    };

    std::shared_ptr<State> state_;
};

}  // namespace match
