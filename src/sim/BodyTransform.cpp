#include "sim/BodyTransform.hpp"

#include "sim/PhysicsWorld.hpp"

namespace sim {

FixedVec2 BodyTransform::Position() const {
    return world_ != nullptr && body_.Valid() ? world_->Position(body_) : position_;
}

void BodyTransform::SetPosition(FixedVec2 position) {
    position_ = position;
    if (world_ != nullptr && body_.Valid()) {
        world_->SetPosition(body_, position);
    }
}

}  // namespace sim
