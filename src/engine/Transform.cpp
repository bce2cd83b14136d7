/*
 * Derives world position, rotation and scale by recursing up the chain of parents, and turns world
 * values back into local ones when they are set. Nothing is cached, so a change to a parent shows
 * in its children on the next read.
 */
#include "engine/Transform.hpp"

#include <numbers>

#include "engine/GameObject.hpp"

namespace engine {

namespace {

Vector3 RotateAboutView(Vector3 v, float degrees) {
    if (degrees == 0.0F) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p == nullptr ? nullptr : &p->transform();
}

// Scale comes before rotation: under a parent at (10, 0) turned 90 degrees with scale 2, local (1,
// 0) becomes (2, 0), then (0, 2), then world (10, 2).
Vector3 Transform::LocalToWorld(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, lossyScale());
    return position() + RotateAboutView(scaled, rotation());
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p == nullptr ? localPosition : p->LocalToWorld(localPosition);
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (p == nullptr) {
        localPosition = world;
        return;
    }
    // Undoes LocalToWorld in reverse order: translation, rotation, then scale.
    const Vector3 unrotated = RotateAboutView(world - p->position(), -p->rotation());
    const Vector3 s = p->lossyScale();
    // An axis scaled to 0 gets local coordinate 0 instead of a division by zero.
    auto inverse = [](float v) { return v == 0.0F ? 0.0F : 1.0F / v; };
    localPosition = Vector3::Scale(unrotated, {inverse(s.x), inverse(s.y), inverse(s.z)});
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p == nullptr ? localRotation : p->rotation() + localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p == nullptr ? worldDegrees : worldDegrees - p->rotation();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p == nullptr ? localScale : Vector3::Scale(p->lossyScale(), localScale);
}

}  // namespace engine
