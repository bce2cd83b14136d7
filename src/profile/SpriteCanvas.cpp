/*
 * Draws shapes in software into a buffer of float colours and turns it into a sprite. Fill and
 * FillEllipse narrow down to Paint, which samples a shade function several times per pixel and
 * blends the result over what is there, so later calls cover earlier ones. The buffer holds
 * premultiplied colours, while callers pass and ToSprite returns ordinary ones.
 */
#include "profile/SpriteCanvas.hpp"

#include <algorithm>
#include <cmath>

#include "profile/Shapes.hpp"

namespace profile {

using engine::Color;

SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<std::size_t>(width * height), Color::Clear()) {}

void SpriteCanvas::Paint(const Shade& shade) {
    Paint(shade, {0.0F, 0.0F, static_cast<float>(width_), static_cast<float>(height_)});
}

// Pixels outside the bounds are never sampled, so a box smaller than the shape cuts it off.
void SpriteCanvas::Paint(const Shade& shade, Box bounds) {
    constexpr float kStep = 1.0F / kSamples;
    constexpr float kWeight = 1.0F / (kSamples * kSamples);
    const auto clampTo = [](float value, int limit) {
        return std::clamp(static_cast<int>(std::floor(value)), 0, limit);
    };
    // Edges round outwards to whole pixels: 2.3 to 5.1 covers pixels 2 to 5. A box wholly off the
    // canvas ends up empty.
    const int left = clampTo(bounds.left, width_);
    const int right = clampTo(std::ceil(bounds.right), width_);
    const int top = clampTo(bounds.top, height_);
    const int bottom = clampTo(std::ceil(bounds.bottom), height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Color source = Color::Clear();
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    // Samples sit at the centres of the pixel's sub-cells, which keeps them evenly
                    // spread across neighbouring pixels.
                    const auto colour = shade(static_cast<float>(x) + (i + 0.5F) * kStep,
                                              static_cast<float>(y) + (j + 0.5F) * kStep);
                    if (colour) {
                        // Samples without a colour add nothing, so partial cover becomes partial
                        // alpha and edges come out smooth: opaque red on half the samples gives
                        // red 0.5, alpha 0.5.
                        const float alpha = colour->a * kWeight;
                        source.r += colour->r * alpha;
                        source.g += colour->g * alpha;
                        source.b += colour->b * alpha;
                        source.a += alpha;
                    }
                }
            }
            Color& target = premultiplied_[static_cast<std::size_t>(y * width_ + x)];
            // Source-over blending: that half red over opaque blue gives red 0.5, blue 0.5, alpha
            // 1.
            const float keep = 1.0F - source.a;
            target = {source.r + target.r * keep, source.g + target.g * keep,
                      source.b + target.b * keep, source.a + target.a * keep};
        }
    }
}

void SpriteCanvas::Fill(const Region& region, Color colour) {
    Fill(region, colour, {0.0F, 0.0F, static_cast<float>(width_), static_cast<float>(height_)});
}

void SpriteCanvas::Fill(const Region& region, Color colour, Box bounds) {
    Paint(
        [&](float x, float y) -> std::optional<Color> {
            if (region(x, y)) {
                return colour;
            }
            return std::nullopt;
        },
        bounds);
}

void SpriteCanvas::FillEllipse(float cx, float cy, float rx, float ry, Color colour) {
    Fill([&](float x, float y) { return shapes::InEllipse(x, y, cx, cy, rx, ry); }, colour,
         Box::Around(cx, cy, rx, ry));
}

engine::Sprite SpriteCanvas::ToSprite(std::string name) const {
    engine::Sprite::PixelData pixels;
    pixels.reserve(premultiplied_.size());
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
    };
    for (const Color& pixel : premultiplied_) {
        // Undoes the premultiplying; a clear pixel has no colour to recover, and the test avoids
        // dividing by zero.
        const float unpremultiply = pixel.a > 0.0F ? 1.0F / pixel.a : 0.0F;
        // Red goes in the lowest byte and alpha in the highest, so opaque red is 0xFF0000FF.
        pixels.push_back(byte(pixel.r * unpremultiply) | byte(pixel.g * unpremultiply) << 8U |
                         byte(pixel.b * unpremultiply) << 16U | byte(pixel.a) << 24U);
    }
    return {std::move(name), width_, height_, std::move(pixels)};
}

// Up to 1 the factor darkens by scaling; above 1 it moves towards white, 1.25 a quarter of the way
// and 2 or more fully.
Color SpriteCanvas::Shaded(Color colour, float factor) {
    if (factor <= 1.0F) {
        return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
    }
    return Mix(colour, Color::White(), std::min(factor - 1.0F, 1.0F));
}

// Takes t as given: 0 is a, 1 is b, and values outside that range overshoot.
Color SpriteCanvas::Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color SpriteCanvas::WithAlpha(Color colour, float alpha) {
    // Replaces the old alpha rather than scaling it.
    colour.a = alpha;
    return colour;
}

}  // namespace profile
