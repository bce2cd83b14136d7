/*
 * Ties a match piece's scene object to its simulated body. Joining attaches the piece to the
 * simulation; one that follows its body is also registered with the host, and the destructor takes
 * it off again. Drawing reads the body and writes only the scene object, so the simulation is
 * unaffected by it.
 */
#include "match/MatchBehaviour.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "match/MatchSimulation.hpp"

namespace match {

MatchBehaviour::~MatchBehaviour() {
    if (host_ != nullptr) {
        host_->Unfollow(*this);
    }
}

void MatchBehaviour::JoinSimulation(MatchSimulation& host, sim::ObjectDef def, bool followBody) {
    host.simulation().Attach(*this, std::move(def));
    if (followBody) {
        host_ = &host;
        host.Follow(*this);
    }
    // Both remembered positions start where the body stands, so the first blend has no step to
    // draw.
    tickBefore_ = Transform().Position();
    beforeLastTick_ = tickBefore_;
    FollowBody();
}

void MatchBehaviour::FollowBody() {
    FollowBody(Transform().Position(), 1.0F);
}

void MatchBehaviour::FollowBody(sim::FixedVec2 previous, float between) {
    // Farther than the fastest shot travels in one tick.
    constexpr float kLongestStep = 3.0F;
    const sim::FixedVec2 at = Transform().Position();
    const float x = at.x.ToFloat();
    const float y = at.y.ToFloat();
    float dx = x - previous.x.ToFloat();
    float dy = y - previous.y.ToFloat();
    // Squared lengths avoid a root: a step of 4 gives 16 > 9 and is drawn at its end, while a step
    // of 2 at `between` 0.25 is drawn 1.5 behind.
    if (dx * dx + dy * dy > kLongestStep * kLongestStep) {
        dx = 0.0F;
        dy = 0.0F;
    }
    const float behind = 1.0F - between;
    engine::Transform& shown = gameObject().transform();
    const engine::Vector3 old = shown.position();
    shown.SetPosition({x - dx * behind, y - dy * behind, old.z});
    // A giant is drawn as large as it plays.
    const sim::FixedVec3& scale = Transform().Scale();
    shown.localScale = {scale.x.ToFloat(), scale.y.ToFloat(), scale.z.ToFloat()};
}

}  // namespace match
