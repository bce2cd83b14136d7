#pragma once

#include <string>

#include "engine/Sprite.hpp"
#include "profile/Kit.hpp"

namespace profile {

// Draws a kit's shirt as the square avatar picture the menus show: the shirt seen from the
// front in the kit's colours and pattern, with a collar, cuffs and crest in its accent colour.
class ShirtPainter {
  public:
    ShirtPainter() = delete;

    static constexpr int kSize = 128;

    static engine::Sprite Paint(const Kit& kit, std::string name);
};

}  // namespace profile
