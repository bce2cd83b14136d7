#pragma once

#include <memory>

#include "engine/Sprite.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// A picture in the interface, tinted by its colour; without a sprite it is a plain rectangle of
// that colour. fillAmount shows only part of it, as the fill method says (radial fills start at
// the top and run clockwise).
class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0F;
    bool preserveAspect = false;
    // Draws the rectangle with rounded corners of this radius, in pixels.
    float cornerRadius = 0.0F;
    // A material with a picture paints the rectangle with that picture instead, repeated and
    // shifted as the material says (a scrolling background), tinted by both colours.
    std::shared_ptr<Material> material;
};

}  // namespace engine
