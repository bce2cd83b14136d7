#pragma once

#include "engine/Component.hpp"

namespace engine {

// Clips everything below its element to the element's rectangle, for drawing and for touches:
// the viewport of a scrolling list shows and takes only the part of the list inside it.
class RectMask : public Component {};

}  // namespace engine
