/*
 * Derives a renderer's bounds from its object's transform and asks the main camera whether they
 * are in view.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

Vector3 Renderer::boundsCenter() const {
    return transform().position();
}

float Renderer::LargestScale() const {
    const Vector3 s = transform().lossyScale();
    // Absolute values keep a mirrored scale such as -2 from shrinking the bounds.
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool Renderer::isVisible() const {
    const Camera* camera = Camera::main();
    return isActiveAndEnabled() && camera != nullptr && camera->IsVisible(*this);
}

}  // namespace engine
