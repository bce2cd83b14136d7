#pragma once

#include <memory>
#include <string>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"

namespace engine {

// How a surface looks: a tint and an optional picture. Renderers share materials, so a change
// shows on every renderer that holds the material (a kit on all the bots of a side).
class Material {
  public:
    std::string name;
    Color color = Color::White();
    std::shared_ptr<const Sprite> texture;
    // Shift of the picture, in picture sizes (a scrolling background moves it).
    Vector2 textureOffset;
    Vector2 textureScale{1.0F, 1.0F};
};

}  // namespace engine
