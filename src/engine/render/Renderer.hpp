#pragma once

#include "engine/Component.hpp"
#include "engine/Vector3.hpp"

namespace engine {

// Something drawn in the world. Its bounds are a sphere around its object's position, which is
// what decides whether the main camera sees it.
class Renderer : public Component {
  public:
    // Renderers draw in rising order; equal orders draw farther ones first.
    int sortingOrder = 0;

    Vector3 boundsCenter() const;
    // In world units, after the object's scale.
    virtual float boundsRadius() const = 0;
    // Enabled, on an active object, and inside the view of the main camera.
    bool isVisible() const;

  protected:
    // The largest of the object's world scales, for bounds that grow with it.
    float LargestScale() const;
};

}  // namespace engine
