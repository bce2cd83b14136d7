#pragma once

#include "engine/Vector2.hpp"
#include "engine/ui/Rect.hpp"

namespace frontend {

// Fits the logical 1280x720 canvas into an output of any shape: scaled as large as it fits,
// centred, with bars on the sides left over.
class Letterbox {
  public:
    // outputWidth/Height: the drawable size in device pixels.
    Letterbox(int outputWidth, int outputHeight);

    // Device pixels per canvas pixel.
    float scale() const { return scale_; }
    // Where the canvas sits on the output, in device pixels.
    engine::Rect viewport() const { return viewport_; }

    // A point of the output in device pixels, in canvas pixels (outside the canvas on the bars).
    engine::Vector2 ToCanvas(float pixelX, float pixelY) const;
    // A point of a window measured in window units (which high-DPI screens scale to pixels)
    // when the window is windowWidth x windowHeight units.
    engine::Vector2 WindowToCanvas(float x, float y, int windowWidth, int windowHeight) const;

    // A point given as fractions of the output (how touch screens report fingers).
    engine::Vector2 NormalizedToCanvas(float x, float y) const;

  private:
    int outputWidth_;
    int outputHeight_;
    float scale_;
    engine::Rect viewport_;
};

}  // namespace frontend
