#pragma once

#include <cstdint>
#include <functional>

#include "sim/SimBehaviour.hpp"

namespace match {

// Sees every tick of a simulation from inside: the tick's complete input record (read in the
// tick call, after every input call) and the checksum of the tick before. Says when it ends,
// which is when its simulation ends.
class TickProbe : public sim::SimBehaviour {
  public:
    using Listener = std::function<void(std::uint64_t tick, const sim::InputRecord& input,
                                        std::uint64_t previousChecksum)>;

    TickProbe(Listener listener, std::function<void()> onEnd)
        : listener_(std::move(listener)), onEnd_(std::move(onEnd)) {}
    ~TickProbe() override { onEnd_(); }

    void SimulateTick() override { listener_(Sim().TickNumber(), Input(), Sim().Checksum()); }

  private:
    Listener listener_;
    std::function<void()> onEnd_;
};

}  // namespace match
