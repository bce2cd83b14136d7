#pragma once

#include "sim/BodyId.hpp"
#include "sim/Fixed.hpp"
#include "sim/FixedVec2.hpp"
#include "sim/ForceMode.hpp"
#include "sim/PhysicsWorld.hpp"

namespace sim {

// An object's moving body with its circle collider. On an object without a body (or after it
// was removed) reads give zero and writes do nothing.
class RigidBody {
  public:
    bool Exists() const;
    BodyId Id() const { return id_; }

    // Read and set by every player each tick: inline, like the world's own.
    FixedVec2 Velocity() const { return world_ != nullptr ? world_->Velocity(id_) : FixedVec2{}; }
    void SetVelocity(FixedVec2 velocity) {
        if (world_ != nullptr) {
            world_->SetVelocity(id_, velocity);
        }
    }
    Fixed Radius() const { return world_ != nullptr ? world_->Radius(id_) : Fixed{}; }
    void SetRadius(Fixed radius);
    Fixed Mass() const;
    void SetMass(Fixed mass);
    Fixed LinearDamping() const;
    void SetLinearDamping(Fixed damping);
    Fixed Friction() const;
    void SetFriction(Fixed friction);
    Fixed Bounciness() const;
    void SetBounciness(Fixed bounciness);
    void AddForce(FixedVec2 force, ForceMode mode = ForceMode::Force) {
        if (world_ != nullptr) {
            world_->AddForce(id_, force, mode);
        }
    }

  private:
    friend class Simulation;

    // The world the body lives in, or an empty one for an object without a body.
    PhysicsWorld& World() const;

    PhysicsWorld* world_ = nullptr;
    BodyId id_;
};

}  // namespace sim
