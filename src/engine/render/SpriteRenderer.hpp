#pragma once

#include <memory>

#include "engine/Color.hpp"
#include "engine/Sprite.hpp"
#include "engine/Vector2.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A flat picture lying on the pitch, centred on its object, tinted by its colour; without a
// sprite it is a plain rectangle of that colour.
class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Width and height in world units before the object's scale.
    Vector2 size{1.0F, 1.0F};

    float boundsRadius() const override;
};

}  // namespace engine
