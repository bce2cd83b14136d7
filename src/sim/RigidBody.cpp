/*
 * Forwards the less frequent reads and writes to the physics world under the body's id, with
 * World() choosing between the real world and the shared empty one so that no method here needs
 * its own null check.
 */
#include "sim/RigidBody.hpp"

#include "sim/PhysicsWorld.hpp"

namespace sim {

PhysicsWorld& RigidBody::World() const {
    // Holds no body, so every handle misses: reads give zero and writes are dropped.
    static PhysicsWorld detached;
    // Releasing an object clears world_ but leaves id_ as it was, so it is this test that keeps an
    // old id away from a world in use.
    return world_ != nullptr ? *world_ : detached;
}

bool RigidBody::Exists() const {
    return World().Contains(id_);
}
void RigidBody::SetRadius(Fixed radius) {
    World().SetRadius(id_, radius);
}
Fixed RigidBody::Mass() const {
    return World().Mass(id_);
}
void RigidBody::SetMass(Fixed mass) {
    World().SetMass(id_, mass);
}
Fixed RigidBody::LinearDamping() const {
    return World().LinearDamping(id_);
}
void RigidBody::SetLinearDamping(Fixed damping) {
    World().SetLinearDamping(id_, damping);
}
Fixed RigidBody::Friction() const {
    return World().Friction(id_);
}
void RigidBody::SetFriction(Fixed friction) {
    World().SetFriction(id_, friction);
}
Fixed RigidBody::Bounciness() const {
    return World().Bounciness(id_);
}
void RigidBody::SetBounciness(Fixed bounciness) {
    World().SetBounciness(id_, bounciness);
}

}  // namespace sim
