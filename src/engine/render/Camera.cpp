#include "engine/render/Camera.hpp"

#include <cmath>
#include <numbers>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {

// Nearer than this to the camera's plane a perspective projection would divide by zero.
constexpr float kSmallestDepth = 1e-6F;

float HalfAngleTangent(float degrees) {
    return std::tan(degrees * std::numbers::pi_v<float> / 360.0F);
}

}  // namespace

std::vector<Camera*>& Camera::Live() {
    static std::vector<Camera*> live;
    return live;
}

void Camera::OnEnable() {
    Live().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Live(), this);
}

Camera* Camera::main() {
    const Scene* active = Engine::Current().scenes().activeScene();
    // The active scene's cameras come before the persistent scene's.
    for (const bool fromActive : {true, false}) {
        for (Camera* camera : Live()) {
            const bool inActive = &camera->gameObject().scene() == active;
            if (inActive == fromActive && camera->gameObject().tag == "MainCamera") {
                return camera;
            }
        }
    }
    for (const bool fromActive : {true, false}) {
        for (Camera* camera : Live()) {
            if ((&camera->gameObject().scene() == active) == fromActive) {
                return camera;
            }
        }
    }
    return nullptr;
}

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) {
        return orthographicSize;
    }
    if (std::fabs(depth) < kSmallestDepth) {
        depth = kSmallestDepth;
    }
    return depth * HalfAngleTangent(fieldOfView);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 d = world - transform().position();
    // Behind a perspective camera the half height is negative, which mirrors the point, as a
    // projection through the lens does.
    const float halfHeight = HalfHeightAt(d.z);
    return {0.5F + d.x / (2.0F * halfHeight * aspect), 0.5F + d.y / (2.0F * halfHeight), d.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const Vector3 d{(viewport.x - 0.5F) * 2.0F * halfHeight * aspect,
                    (viewport.y - 0.5F) * 2.0F * halfHeight, viewport.z};
    return transform().position() + d;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), (1.0F - v.y) * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / pixelWidth(), 1.0F - screen.y / pixelHeight(), screen.z});
}

bool Camera::SeesSphere(Vector3 centre, float radius) const {
    const Vector3 d = centre - transform().position();
    if (d.z + radius < nearClipPlane || d.z - radius > farClipPlane) {
        return false;
    }
    if (orthographic) {
        return std::fabs(d.x) <= orthographicSize * aspect + radius &&
               std::fabs(d.y) <= orthographicSize + radius;
    }
    // Distance of the centre outside each side plane of the view, which passes through the
    // camera with the slope of the half angle.
    auto outside = [&d](float across, float slope) {
        return (std::fabs(across) - d.z * slope) / std::sqrt(1.0F + slope * slope);
    };
    const float slopeY = HalfAngleTangent(fieldOfView);
    return outside(d.x, slopeY * aspect) <= radius && outside(d.y, slopeY) <= radius;
}

bool Camera::IsVisible(const Renderer& renderer) const {
    return SeesSphere(renderer.boundsCenter(), renderer.boundsRadius());
}

}  // namespace engine
