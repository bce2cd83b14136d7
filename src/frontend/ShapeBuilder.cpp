#include "frontend/ShapeBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Enough points that a corner looks round at the sizes buttons come in.
int ArcSegments(float radius) {
    return std::clamp(static_cast<int>(radius / 2.0F), 3, 16);
}

float Coordinate(const SDL_FPoint& p, int axis) {
    return axis == 0 ? p.x : p.y;
}

// Where a ray from the centre of a rounded rectangle (half sizes hw, hh, corner radius r) in
// the direction (dx, dy) leaves it.
SDL_FPoint RimPoint(float hw, float hh, float r, float dx, float dy) {
    const float tx = std::abs(dx) > 1e-6F ? hw / std::abs(dx) : INFINITY;
    const float ty = std::abs(dy) > 1e-6F ? hh / std::abs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    const SDL_FPoint onRect{dx * t, dy * t};
    if (r <= 0.0F || std::abs(onRect.x) <= hw - r || std::abs(onRect.y) <= hh - r) {
        return onRect;
    }
    // The ray meets a rounded corner: intersect it with that corner's circle.
    const float cx = std::copysign(hw - r, onRect.x);
    const float cy = std::copysign(hh - r, onRect.y);
    const float b = dx * cx + dy * cy;
    const float c = cx * cx + cy * cy - r * r;
    const float s = b + std::sqrt(std::max(0.0F, b * b - c));
    return {dx * s, dy * s};
}

}  // namespace

ShapeBuilder::Outline ShapeBuilder::RoundedRectangle(const engine::Rect& rect, float radius) {
    const float r = std::clamp(radius, 0.0F, std::min(rect.width, rect.height) / 2.0F);
    if (r <= 0.0F) {
        return {{rect.x, rect.y},
                {rect.x + rect.width, rect.y},
                {rect.x + rect.width, rect.y + rect.height},
                {rect.x, rect.y + rect.height}};
    }
    const int segments = ArcSegments(r);
    const SDL_FPoint centres[4] = {{rect.x + rect.width - r, rect.y + r},
                                   {rect.x + rect.width - r, rect.y + rect.height - r},
                                   {rect.x + r, rect.y + rect.height - r},
                                   {rect.x + r, rect.y + r}};
    Outline outline;
    outline.reserve(static_cast<std::size_t>(4 * (segments + 1)));
    // Screen y grows downwards, so rising angles run clockwise; the top-right arc starts
    // pointing up (-90 degrees).
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2.0F + static_cast<float>(corner) * kPi / 2.0F;
        for (int i = 0; i <= segments; ++i) {
            const float a =
                start + kPi / 2.0F * static_cast<float>(i) / static_cast<float>(segments);
            outline.push_back(
                {centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    return outline;
}

ShapeBuilder::Outline ShapeBuilder::Clip(const Outline& outline, int axis, float limit,
                                         bool keepAbove) {
    auto inside = [&](const SDL_FPoint& p) {
        return keepAbove ? Coordinate(p, axis) >= limit : Coordinate(p, axis) <= limit;
    };
    Outline clipped;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SDL_FPoint& a = outline[i];
        const SDL_FPoint& b = outline[(i + 1) % outline.size()];
        if (inside(a)) {
            clipped.push_back(a);
        }
        if (inside(a) != inside(b)) {
            const float t =
                (limit - Coordinate(a, axis)) / (Coordinate(b, axis) - Coordinate(a, axis));
            clipped.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return clipped;
}

ShapeBuilder::Outline ShapeBuilder::PieRim(const engine::Rect& rect, float radius, float fraction) {
    const float f = std::clamp(fraction, 0.0F, 1.0F);
    const float hw = rect.width / 2.0F;
    const float hh = rect.height / 2.0F;
    const float r = std::clamp(radius, 0.0F, std::min(hw, hh));
    const SDL_FPoint centre{rect.x + hw, rect.y + hh};
    // Angles from the top, clockwise: a point every few degrees, plus the corners of a square
    // box exactly so they stay sharp.
    constexpr int kSteps = 72;
    const float end = f * 2.0F * kPi;
    std::vector<float> angles;
    for (int i = 0; i <= kSteps; ++i) {
        angles.push_back(std::min(end, 2.0F * kPi * static_cast<float>(i) / kSteps));
    }
    const float cornerAngle = std::atan2(hw, hh);
    for (float a : {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2.0F * kPi - cornerAngle}) {
        if (a < end) {
            angles.push_back(a);
        }
    }
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    Outline rim;
    rim.reserve(angles.size());
    for (float a : angles) {
        const SDL_FPoint p = RimPoint(hw, hh, r, std::sin(a), -std::cos(a));
        rim.push_back({centre.x + p.x, centre.y + p.y});
    }
    return rim;
}

}  // namespace frontend
