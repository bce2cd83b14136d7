/*
 * Records where the object has been as timed points, and gives the colour, width and bounds of the
 * line through them. LateUpdate drops expired points before it adds one at the back, so the deque
 * stays in time order and expiry needs to look only at the front.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Color TrailRenderer::ColorAt(float fraction) const {
    const float t = std::clamp(fraction, 0.0F, 1.0F);
    return Color{Mix(startColor.r, endColor.r, t), Mix(startColor.g, endColor.g, t),
                 Mix(startColor.b, endColor.b, t), Mix(startColor.a, endColor.a, t)};
}

float TrailRenderer::WidthAt(float fraction) const {
    return Mix(startWidth, endWidth, std::clamp(fraction, 0.0F, 1.0F));
}

float TrailRenderer::boundsRadius() const {
    const Vector3 head = transform().position();
    float radius = std::max(startWidth, endWidth) / 2.0F;
    // Points stay put in the world while the object moves on, so the sphere must reach the
    // farthest one.
    for (const Point& point : points_) {
        radius = std::max(radius, (point.position - head).magnitude() + startWidth / 2.0F);
    }
    return radius;
}

void TrailRenderer::OnEnable() {
    // A trail shown again does not draw a line from where it was hidden.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    if (!Engine::Current().watched) {
        return;
    }
    const float now = Time::time();
    while (!points_.empty() && now - points_.front().time >= time) {
        points_.pop_front();
    }
    const Vector3 here = transform().position();
    // An object at rest adds nothing until its last point expires, then takes a new one.
    if (emitting &&
        (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance)) {
        points_.push_back(Point{here, now});
    }
}

}  // namespace engine
