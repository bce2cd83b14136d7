#pragma once

#include <SDL.h>

#include <functional>

#include "engine/Vector2.hpp"

namespace frontend {

class GeometryBatch;

// A repeating picture over a box, drawn as one quad per tile it touches, since the renderer
// cannot repeat a texture by itself. The material's offset shifts the picture, in picture
// sizes, and its scale says how many times it repeats across the box; the picture's top row
// lies at the box's far side along its second axis.
class TextureTiles {
  public:
    // No more than this many repeats on either axis.
    static constexpr int kMostTiles = 64;

    struct Look {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        SDL_Color color{255, 255, 255, 255};
        engine::Vector2 offset{};
        engine::Vector2 scale{1.0F, 1.0F};
        bool flipX = false;
        bool flipY = false;
    };

    // `at` places a point of the box given as its shares along the two axes, 0 to 1 (the second
    // from the picture's bottom). Nothing for a scale of 0 on either axis.
    static void Draw(GeometryBatch& batch, const Look& look,
                     const std::function<SDL_FPoint(float, float)>& at);
};

}  // namespace frontend
