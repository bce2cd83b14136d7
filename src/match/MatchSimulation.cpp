#include "match/MatchSimulation.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "match/MatchBehaviour.hpp"

namespace match {

MatchSimulation::MatchSimulation(sim::SimulationConfig config) : simulation_(std::move(config)) {}

MatchSimulation::~MatchSimulation() {
    for (MatchBehaviour* follower : followers_) {
        follower->host_ = nullptr;
    }
}

MatchSimulation* MatchSimulation::Of(const engine::Scene& scene) {
    return dynamic_cast<MatchSimulation*>(scene.simulation());
}

void MatchSimulation::Advance(double gameDeltaSeconds) {
    // A match nobody watches (a headless run without a picture) need not be shown at all, nor
    // need it note where the bodies stood for the picture.
    const bool shown = !engine::Engine::HasCurrent() || engine::Engine::Current().watched;
    // Every tick but the last runs first, so that where the bodies stood a tick before the
    // latest is known. Two calls gather exactly the time one would, so the ticks fall on the
    // same frames.
    const sim::Fixed tick = simulation_.TickLength();
    sim::Fixed elapsed = sim::Fixed::FromDouble(gameDeltaSeconds);
    ticksLastFrame_ = 0;
    if (tick > sim::Fixed(0) && elapsed > sim::Fixed(0)) {
        const std::int64_t due = (simulation_.Remainder() + elapsed).Raw() / tick.Raw();
        if (due >= 2) {
            const sim::Fixed first = tick * sim::Fixed(due - 1) - simulation_.Remainder();
            ticksLastFrame_ += simulation_.Advance(first);
            elapsed -= first;
        }
    }
    if (!shown) {
        ticksLastFrame_ += simulation_.Advance(elapsed);
        unshownTicks_ = unshownTicks_ || ticksLastFrame_ > 0;
        return;
    }
    for (MatchBehaviour* follower : followers_) {
        follower->beforeLastTick_ = follower->Transform().Position();
    }
    const int last = simulation_.Advance(elapsed);
    ticksLastFrame_ += last;
    // Everything is shown one tick late, part of the way from the tick before the latest to the
    // latest, as far as the time gathered towards the next tick reaches. After ticks nobody saw,
    // where the bodies stood a tick before is not known: they are shown where they stand.
    const float between = std::clamp((simulation_.Remainder() / tick).ToFloat(), 0.0F, 1.0F);
    for (MatchBehaviour* follower : followers_) {
        if (last > 0) {
            follower->tickBefore_ = follower->beforeLastTick_;
        } else if (unshownTicks_) {
            follower->tickBefore_ = follower->Transform().Position();
        }
        follower->FollowBody(follower->tickBefore_, between);
    }
    unshownTicks_ = false;
}

void MatchSimulation::Follow(MatchBehaviour& object) {
    if (std::find(followers_.begin(), followers_.end(), &object) == followers_.end()) {
        followers_.push_back(&object);
    }
}

void MatchSimulation::Unfollow(MatchBehaviour& object) {
    std::erase(followers_, &object);
}

}  // namespace match
