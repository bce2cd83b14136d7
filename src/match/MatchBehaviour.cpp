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
    FollowBody();
}

void MatchBehaviour::FollowBody() {
    const sim::FixedVec2 at = Transform().Position();
    engine::Transform& shown = gameObject().transform();
    const engine::Vector3 old = shown.position();
    shown.SetPosition({at.x.ToFloat(), at.y.ToFloat(), old.z});
    // A giant is drawn as large as it plays.
    const sim::FixedVec3& scale = Transform().Scale();
    shown.localScale = {scale.x.ToFloat(), scale.y.ToFloat(), scale.z.ToFloat()};
}

}  // namespace match
