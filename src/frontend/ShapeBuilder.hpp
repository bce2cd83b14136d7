#pragma once

#include <SDL_rect.h>

#include <vector>

#include "engine/ui/Rect.hpp"

namespace frontend {

// Outlines of the flat shapes the interface draws, as convex polygons in canvas pixels.
class ShapeBuilder {
  public:
    using Outline = std::vector<SDL_FPoint>;

    // The rectangle's corners, clockwise from the top-left; with a radius, each corner is an
    // arc of that radius (at most half the shorter side).
    static Outline RoundedRectangle(const engine::Rect& rect, float radius);
    // The part of a convex outline on one side of a vertical (axis 0) or horizontal (axis 1)
    // line: the side of larger coordinates when keepAbove, else the other.
    static Outline Clip(const Outline& outline, int axis, float limit, bool keepAbove);
    // The rim of a pie slice of the rounded rectangle seen from its centre: from the top,
    // clockwise, over fraction of the full turn. The slice is the fan from the centre over it.
    static Outline PieRim(const engine::Rect& rect, float radius, float fraction);
};

}  // namespace frontend
