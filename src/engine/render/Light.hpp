#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

// A light over the scene; the front-end shades the world by the lights that are live.
class Light : public Component {
  public:
    float intensity = 1.0F;
    Color color = Color::White();
};

}  // namespace engine
