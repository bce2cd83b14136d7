#pragma once

#include <cstdint>

#include "sim/BodyId.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/FixedVec3.hpp"
#include "sim/PhysicsWorld.hpp"

namespace sim {

// Where a simulation object stands. For an object with a body the position is the body's;
// otherwise the transform keeps its own. The scale is presentation data that the simulation
// carries (and checksums) but does not apply to colliders.
class BodyTransform {
  public:
    FixedVec2 Position() const {
        return world_ != nullptr && body_.Valid() ? world_->Position(body_) : position_;
    }
    void SetPosition(FixedVec2 position);
    const FixedVec3& Scale() const { return scale_; }
    void SetScale(const FixedVec3& scale) {
        scale_ = scale;
        Edited();
    }

  private:
    friend class Simulation;

    void Edited() {
        if (edits_ != nullptr) {
            ++*edits_;
        }
    }

    PhysicsWorld* world_ = nullptr;
    // The simulation's count of edits to its transforms, while the transform is in one.
    std::uint64_t* edits_ = nullptr;
    BodyId body_;
    FixedVec2 position_;
    FixedVec3 scale_{Fixed(1), Fixed(1), Fixed(1)};
};

}  // namespace sim
