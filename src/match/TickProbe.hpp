#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/SimBehaviour.hpp"

namespace match {

// Sees every tick of a simulation from inside: the tick's complete input record (read in the
// tick call, after every input call) and the checksum of the tick before. Says when it ends,
// which is when its simulation ends. Being an object of the simulation it counts in the
// checksum, so a simulation has one, whoever listens: a second would change every checksum.
class TickProbe : public sim::SimBehaviour {
  public:
    static constexpr const char* kName = "TickProbe";

    using Listener = std::function<void(std::uint64_t tick, const sim::InputRecord& input,
                                        std::uint64_t previousChecksum)>;

    ~TickProbe() override {
        for (const auto& onEnd : ends_) {
            onEnd();
        }
    }

    void Listen(Listener listener, std::function<void()> onEnd) {
        listeners_.push_back(std::move(listener));
        ends_.push_back(std::move(onEnd));
    }

    void SimulateTick() override {
        for (const auto& listener : listeners_) {
            listener(Sim().TickNumber(), Input(), Sim().Checksum());
        }
    }

  private:
    std::vector<Listener> listeners_;
    std::vector<std::function<void()>> ends_;
};

}  // namespace match
