#pragma once

#include <string>

#include "engine/Sprite.hpp"

namespace profile {

// Draws the face that a player disc shows, one distinct character for each face number (skin,
// hair style and colour, eyes, mouth, beard, headband), so that the players on the pitch can
// be told apart.
class FacePainter {
  public:
    FacePainter() = delete;

    static constexpr int kSize = 128;
    static constexpr int kFaceCount = 13;

    // number runs from 1 to kFaceCount.
    static engine::Sprite Paint(int number, std::string name);
};

}  // namespace profile
