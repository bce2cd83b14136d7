#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

// Something the interface draws in its element's rectangle: a tint, and whether a finger on it
// counts as touching it.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace engine
