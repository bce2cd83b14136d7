#pragma once

#include <string>

#include "engine/Sprite.hpp"
#include "profile/Kit.hpp"

namespace profile {

// Draws the picture a footballer's kit material carries, laid out as engine::CharacterKit says:
// the shirt's cloth in its pattern with the collar in the accent colour, the sleeves' cloth,
// the shorts and the socks. Small and drawn pixel by pixel, so that a scene can dress its
// characters in every kit without a wait.
class KitTexturePainter {
  public:
    KitTexturePainter() = delete;

    static engine::Sprite Paint(const Kit& kit, std::string name);
};

}  // namespace profile
