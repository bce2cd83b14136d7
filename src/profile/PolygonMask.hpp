#pragma once

#include <cstdint>
#include <vector>

#include "engine/Vector2.hpp"

namespace profile {

// Which of a picture's sample points lie inside a closed outline, worked out once row by row,
// so that painting layer after layer over the same shape costs a look-up per sample rather than
// a test against every edge. Sample points are those of SpriteCanvas: samplesPerPixel squared
// per pixel, at the centres of the sub-squares.
class PolygonMask {
  public:
    PolygonMask(const std::vector<engine::Vector2>& outline, int width, int height,
                int samplesPerPixel);

    // For a sample point of the picture (or one moved by whole samples); false outside it.
    bool Contains(float x, float y) const;

  private:
    int columns_;
    int rows_;
    int samplesPerPixel_;
    std::vector<std::uint8_t> inside_;
};

}  // namespace profile
