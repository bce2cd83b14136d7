#include "match/MatchSimulation.hpp"

#include <algorithm>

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
    ticksLastFrame_ = simulation_.Advance(gameDeltaSeconds);
    for (MatchBehaviour* follower : followers_) {
        follower->FollowBody();
    }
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
