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

// Whether a point lies within a distance of a chain of segments (closed: the last point joins
// the first). Cheaper than the distance itself: most segments are rejected by their bounds.
inline bool IsNearPath(float x, float y, const std::vector<engine::Vector2>& points, bool closed,
                       float distance) {
    const std::size_t count = points.size();
    for (std::size_t i = closed ? 0 : 1; i < count; ++i) {
        const engine::Vector2 a = points[i == 0 ? count - 1 : i - 1];
        const engine::Vector2 b = points[i];
        if (x < std::min(a.x, b.x) - distance || x > std::max(a.x, b.x) + distance ||
            y < std::min(a.y, b.y) - distance || y > std::max(a.y, b.y) + distance) {
            continue;
        }
        if (DistanceToSegment(x, y, a, b) < distance) {
            return true;
        }
    }
    return false;
}

}  // namespace profile::shapes
