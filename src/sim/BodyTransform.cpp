/*
 * Moves a simulation object, passing the new position to its body if any.
 */
#include "sim/BodyTransform.hpp"

namespace sim {

void BodyTransform::SetPosition(FixedVec2 position) {
    position_ = position;
    PhysicsWorld::MarkMoved();
    Edited();
    if (world_ != nullptr && body_.Valid()) {
        world_->SetPosition(body_, position);
    }
}

}  // namespace sim
