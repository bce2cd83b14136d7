#include "frontend/TextureTiles.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/GeometryBatch.hpp"

namespace frontend {

namespace {

// The tile edges between two picture coordinates, with both ends, in the order from to to.
std::vector<float> Cuts(float from, float to) {
    std::vector<float> at{from};
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    for (float k = std::floor(lo) + 1.0F; k < hi; k += 1.0F) {
        at.push_back(k);
    }
    if (from > to) {
        std::reverse(at.begin() + 1, at.end());
    }
    at.push_back(to);
    return at;
}

// The coordinate inside the tile that [a, b] belongs to.
float Texel(float a, float b, float value) {
    return value - std::floor(std::min(a, b));
}

}  // namespace

void TextureTiles::Draw(GeometryBatch& batch, const Look& look,
                        const std::function<SDL_FPoint(float, float)>& at) {
    constexpr float kMost = static_cast<float>(kMostTiles);
    const float u0 = look.offset.x;
    const float u1 = look.offset.x + std::clamp(look.scale.x, -kMost, kMost);
    const float v0 = look.offset.y;
    const float v1 = look.offset.y + std::clamp(look.scale.y, -kMost, kMost);
    if (look.texture == nullptr || u1 == u0 || v1 == v0) {
        return;
    }
    // Half a texel in from each edge: the software renderer draws nothing for a coordinate of
    // exactly 1, which would leave seams between tiles, and no filter reaches over the edge.
    int textureWidth = 1;
    int textureHeight = 1;
    SDL_QueryTexture(look.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float insetX = 0.5F / static_cast<float>(std::max(1, textureWidth));
    const float insetY = 0.5F / static_cast<float>(std::max(1, textureHeight));
    auto uv = [&](float u, float v) {
        return SDL_FPoint{insetX + (look.flipX ? 1.0F - u : u) * (1.0F - 2.0F * insetX),
                          insetY + (look.flipY ? v : 1.0F - v) * (1.0F - 2.0F * insetY)};
    };
    batch.Use(look.texture, look.opaque && look.color.a == 255);
    const std::vector<float> us = Cuts(u0, u1);
    const std::vector<float> vs = Cuts(v0, v1);
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        const float ua = Texel(us[i], us[i + 1], us[i]);
        const float ub = Texel(us[i], us[i + 1], us[i + 1]);
        const float xa = (us[i] - u0) / (u1 - u0);
        const float xb = (us[i + 1] - u0) / (u1 - u0);
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            const float va = Texel(vs[j], vs[j + 1], vs[j]);
            const float vb = Texel(vs[j], vs[j + 1], vs[j + 1]);
            const float ya = (vs[j] - v0) / (v1 - v0);
            const float yb = (vs[j + 1] - v0) / (v1 - v0);
            batch.AddQuad(SDL_Vertex{at(xa, yb), look.color, uv(ua, vb)},
                          SDL_Vertex{at(xb, yb), look.color, uv(ub, vb)},
                          SDL_Vertex{at(xb, ya), look.color, uv(ub, va)},
                          SDL_Vertex{at(xa, ya), look.color, uv(ua, va)});
        }
    }
}

}  // namespace frontend
