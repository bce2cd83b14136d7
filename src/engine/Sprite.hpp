#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A picture the game shows: a name (its resource path) and its pixels, 8-bit RGBA, row by row
// from the top. The game draws most of its pictures itself; the front-end uploads them as they
// are.
//
// A picture may also be painted only when its pixels are first asked for, which in practice is
// when it is first drawn: a scene can hand out the faces and kits of every player without
// paying for those that never show. Copies share the painting, which runs once.
class Sprite {
  public:
    using PixelData = std::vector<std::uint32_t>;  // 0xAABBGGRR: the bytes read R, G, B, A
    // Paints the picture; its pixels become the deferred picture's.
    using Painter = std::function<Sprite()>;

    Sprite() = default;
    Sprite(std::string spriteName, int spriteWidth, int spriteHeight, PixelData pixels)
        : name(std::move(spriteName)),
          width(spriteWidth),
          height(spriteHeight),
          pixels_(std::move(pixels)) {}

    // A picture of the given size whose pixels the painter gives on first use.
    static Sprite Deferred(std::string name, int width, int height, Painter painter);

    std::string name;
    int width = 0;
    int height = 0;

    // The pixels, painted first if they have not been yet.
    const PixelData& Pixels() const;
    void SetPixels(PixelData pixels) {
        deferred_.reset();
        pixels_ = std::move(pixels);
    }
    // Whether the pixels are at hand without painting.
    bool IsPainted() const;

    std::uint32_t At(int x, int y) const {
        return Pixels()[static_cast<std::size_t>(y * width + x)];
    }

  private:
    class Deferral;

    std::shared_ptr<Deferral> deferred_;
    PixelData pixels_;
};

}  // namespace engine
