#include "match/CameraMath.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "match/Mathf.hpp"

namespace match {

namespace {

float SmoothDampAxis(float current, float target, float& velocity, float smoothTime,
                     float deltaTime) {
    // The exact step of the spring x'' = -w^2 (x - target) - 2 w x' over deltaTime, with
    // w = 2 / smoothTime; the exponential is taken to the third order, which is close for any
    // step shorter than the smoothing time.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target: a long frame would otherwise overshoot.
    if ((target - current > 0.0F) == (result > target)) {
        result = target;
        velocity = 0.0F;
    }
    return result;
}

}  // namespace

engine::Vector3 CameraMath::SmoothDamp(engine::Vector3 current, engine::Vector3 target,
                                       engine::Vector3& velocity, float smoothTime,
                                       float deltaTime) {
    return {SmoothDampAxis(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDampAxis(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDampAxis(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

engine::Vector3 CameraMath::ClampToLimits(engine::Vector3 position,
                                          const engine::GameObject* bottomLeft,
                                          const engine::GameObject* bottomRight,
                                          const engine::GameObject* topRight) {
    if (bottomLeft != nullptr) {
        position.x = std::max(position.x, bottomLeft->transform().position().x);
    }
    if (bottomRight != nullptr) {
        position.x = std::min(position.x, bottomRight->transform().position().x);
    }
    if (topRight != nullptr) {
        position.y = std::min(position.y, topRight->transform().position().y);
    }
    if (bottomRight != nullptr) {
        position.y = std::max(position.y, bottomRight->transform().position().y);
    }
    return position;
}

engine::Vector3 CameraMath::EdgePoint(engine::Vector3 viewport, float edgeBuffer) {
    if (viewport.z < 0.0F) {
        engine::Vector3 mirrored{1.0F - viewport.x, 1.0F - viewport.y, 0.0F};
        const float largest = std::max({0.0F, mirrored.x, mirrored.y});
        // Right behind the camera there is no side to show it on; the mirror point stands.
        if (largest > 0.0F) {
            mirrored = {mirrored.x / largest, mirrored.y / largest, 0.0F};
        }
        viewport = mirrored;
    }
    const float width = engine::Camera::pixelWidth();
    const float height = engine::Camera::pixelHeight();
    const float x = std::clamp(viewport.x * width, edgeBuffer, width - edgeBuffer);
    const float y = std::clamp((1.0F - viewport.y) * height, edgeBuffer, height - edgeBuffer);
    return {x, y, -1.0F};
}

float CameraMath::IndicatorScale(float distance) {
    const float t = Mathf::Clamp01((distance - 15.0F) / 26.0F);
    return 0.6F + (0.3F - 0.6F) * t;
}

float CameraMath::LookAtAngle(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) / Mathf::kDeg2Rad - 90.0F;
}

}  // namespace match
