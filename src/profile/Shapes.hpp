#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Vector2.hpp"

namespace profile::shapes {

// Plane geometry for the drawn pictures.

inline bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0F;
}

inline bool InCircle(float x, float y, float cx, float cy, float r) {
    return InEllipse(x, y, cx, cy, r, r);
}

inline float DistanceToSegment(float x, float y, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const engine::Vector2 ap = engine::Vector2{x, y} - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t = lengthSquared > 0.0F
                        ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0F, 1.0F)
                        : 0.0F;
    return (ap - ab * t).magnitude();
}

// Distance to an open chain of segments.
inline float DistanceToPath(float x, float y, const std::vector<engine::Vector2>& points) {
    float best = INFINITY;
    for (std::size_t i = 1; i < points.size(); ++i) {
        best = std::min(best, DistanceToSegment(x, y, points[i - 1], points[i]));
    }
    return best;
}

// Even-odd test against a closed outline.
inline bool InPolygon(float x, float y, const std::vector<engine::Vector2>& outline) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const engine::Vector2 a = outline[i];
        const engine::Vector2 b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

inline float DistanceToOutline(float x, float y, const std::vector<engine::Vector2>& outline) {
    float best = DistanceToPath(x, y, outline);
    return std::min(best, DistanceToSegment(x, y, outline.back(), outline.front()));
}

}  // namespace profile::shapes
