#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture the game shows: a name (its resource path) and its pixels, 8-bit RGBA, row by row
// from the top. The game draws most of its pictures itself; the front-end uploads them as they
// are.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAABBGGRR, so that the bytes in memory read R, G, B, A

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace engine
