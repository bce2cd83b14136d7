#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"

namespace profile {

// A small painter for the pictures the game draws itself (shirts, faces). Layers are painted
// one over the other; each pixel is sampled on a 4 x 4 grid so that edges come out smooth.
// Coordinates are in pixels from the top-left corner, y down.
class SpriteCanvas {
  public:
    // The colour at a point, or nothing where the layer leaves the picture as it is.
    using Shade = std::function<std::optional<engine::Color>(float x, float y)>;
    using Region = std::function<bool(float x, float y)>;

    // The part of the picture a layer can touch, so that small details cost little to draw.
    struct Box {
        float left;
        float top;
        float right;
        float bottom;

        static Box Around(float cx, float cy, float rx, float ry) {
            return {cx - rx, cy - ry, cx + rx, cy + ry};
        }
    };

    SpriteCanvas(int width, int height);

    void Paint(const Shade& shade);
    void Paint(const Shade& shade, Box bounds);
    void Fill(const Region& region, engine::Color colour);
    void Fill(const Region& region, engine::Color colour, Box bounds);
    void FillEllipse(float cx, float cy, float rx, float ry, engine::Color colour);

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Sprite ToSprite(std::string name) const;

    // Colour helpers the painters share: a colour darkened (factor below 1) or lightened
    // (above 1), and a blend from a to b.
    static engine::Color Shaded(engine::Color colour, float factor);
    static engine::Color Mix(engine::Color a, engine::Color b, float t);
    static engine::Color WithAlpha(engine::Color colour, float alpha);

    // Samples along each side of a pixel.
    static constexpr int kSamples = 4;

  private:
    int width_;
    int height_;
    std::vector<engine::Color> premultiplied_;
};

}  // namespace profile
