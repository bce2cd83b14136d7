#pragma once

#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace engine {

// A plain text label. The text is UTF-8; lines break at '\n' and, when wrap is on, at the
// element's width.
class Label : public Graphic {
  public:
    std::string text;
    float fontSize = 28.0F;
    bool bold = false;
    bool wrap = true;
    // Shrinks the text, down to half its size, to fit the element.
    bool bestFit = false;
    // Labels that name the same group are set at one size, the one the label that must shrink
    // most fits at, so that a row of texts side by side reads evenly.
    std::string sizeGroup;
    TextAlignment alignment = TextAlignment::Center;
};

}  // namespace engine
