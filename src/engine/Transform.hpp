#pragma once

#include "engine/Vector3.hpp"

namespace engine {

class GameObject;

// Position, rotation about the view axis and scale of an object, relative to its parent. World
// values compose the parents' scale, rotation and position, which is all a top-down game needs.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vector3 localPosition;
    Vector3 localScale{1.0F, 1.0F, 1.0F};
    // Degrees, counter-clockwise, about the axis looking into the screen.
    float localRotation = 0.0F;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

  private:
    // Maps a point of this transform's local space into world space.
    Vector3 LocalToWorld(Vector3 local) const;

    GameObject* owner_;
};

}  // namespace engine
