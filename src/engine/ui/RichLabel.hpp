#pragma once

#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace engine {

// A text label that understands markup: <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> and
// <size=N>…</size>. Anything else in angle brackets is shown as written.
class RichLabel : public Graphic {
  public:
    std::string text;
    float fontSize = 28.0F;
    bool wrap = true;
    // Shrinks the text, down to half its size, to fit the element.
    bool bestFit = false;
    TextAlignment alignment = TextAlignment::Center;

    // A stretch of text with one style.
    struct Run {
        std::string text;
        Color color;
        float size = 0.0F;
        bool bold = false;
        bool italic = false;
        friend bool operator==(const Run&, const Run&) = default;
    };
    // The text cut into runs, styled from this label's colour and size.
    std::vector<Run> Runs() const;
    // The text without markup, as a player reads it.
    std::string PlainText() const;
};

}  // namespace engine
