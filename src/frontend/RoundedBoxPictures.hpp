#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Sprite.hpp"

namespace frontend {

// White pictures of boxes with rounded corners, smoothed at the edge, one for each size in device
// pixels, tinted when drawn. A panel then costs one copy of a picture instead of a fan of
// triangles, which the software renderer fills several times slower.
class RoundedBoxPictures {
  public:
    // Above this many pixels a picture is not worth its memory; the caller draws the shape.
    static constexpr int kMostPixels = 1280 * 720;

    // nullptr when the box is empty or too large.
    std::shared_ptr<const engine::Sprite> Get(int width, int height, float radius);
    // Forgets the pictures not asked for in a while (the window changed size, a panel went).
    void EndFrame();

  private:
    struct Entry {
        std::shared_ptr<const engine::Sprite> sprite;
        std::uint64_t lastUsed = 0;
    };

    std::uint64_t frame_ = 0;
    std::map<std::tuple<int, int, int>, Entry> entries_;
};

}  // namespace frontend
