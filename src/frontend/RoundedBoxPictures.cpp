/*
 * Paints white rounded boxes with soft edges and caches them. Get looks a picture up by size and
 * radius and paints it on a miss, while EndFrame advances the frame count that Get stamps on
 * entries and drops the stale ones.
 */
#include "frontend/RoundedBoxPictures.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// A picture not drawn for this many frames is dropped.
constexpr std::uint64_t kKeptFrames = 300;

std::shared_ptr<const engine::Sprite> Paint(int width, int height, float radius) {
    engine::Sprite::PixelData pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance of the pixel's centre outside the rounded box, smoothed over a pixel.
            const float px = static_cast<float>(x) + 0.5F;
            const float py = static_cast<float>(y) + 0.5F;
            // With radius 8, the outermost pixel of a straight left side has dx 7.5 and dy 0, so
            // outside is -0.5 and alpha 255. A corner pixel whose centre lies exactly on the arc
            // gets coverage 0.5 and alpha 128.
            const float dx = std::max({radius - px, px - (w - radius), 0.0F});
            const float dy = std::max({radius - py, py - (h - radius), 0.0F});
            const float outside = std::hypot(dx, dy) - radius;
            const float coverage = std::clamp(0.5F - outside, 0.0F, 1.0F);
            const auto alpha = static_cast<std::uint32_t>(std::lround(coverage * 255.0F));
            pixels[static_cast<std::size_t>(y * width + x)] = (alpha << 24) | 0xFFFFFFU;
        }
    }
    return std::make_shared<const engine::Sprite>("RoundedBox", width, height, std::move(pixels));
}

}  // namespace

std::shared_ptr<const engine::Sprite> RoundedBoxPictures::Get(int width, int height, float radius) {
    if (width <= 0 || height <= 0 || width * height > kMostPixels) {
        return nullptr;
    }
    radius = std::clamp(radius, 0.0F, static_cast<float>(std::min(width, height)) / 2.0F);
    // The radius is keyed in quarter pixels: 7.9 and 8.0 both give 32 and share whichever picture
    // was painted first.
    const auto key = std::make_tuple(width, height, static_cast<int>(std::lround(radius * 4.0F)));
    Entry& entry = entries_[key];
    if (entry.sprite == nullptr) {
        entry.sprite = Paint(width, height, radius);
    }
    entry.lastUsed = frame_;
    return entry.sprite;
}

void RoundedBoxPictures::EndFrame() {
    ++frame_;
    // An entry last used at frame 10 goes when frame_ reaches 311. A caller still holding the
    // shared_ptr keeps its sprite alive.
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > kKeptFrames; });
}

}  // namespace frontend
