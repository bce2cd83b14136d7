#pragma once

#include <vector>

#include "engine/Color.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RichLabel.hpp"
#include "frontend/TextLayout.hpp"

namespace engine {
class Label;
}

namespace frontend {

// How the interface sets the text of a label: its runs at the label's size grown by the
// element's own scale and by the interface scale the player chose, and the frame of its box.
// The painter draws with it and the fit check measures with it, so both see the same text.
class LabelText {
  public:
    LabelText() = delete;

    // The label's text as one run in the colour, its size multiplied by fit as well.
    static std::vector<engine::RichLabel::Run> Runs(const engine::Label& label, engine::Color color,
                                                    float textScale, float fit = 1.0F);
    // The rich label's runs, their colours multiplied by the modifier.
    static std::vector<engine::RichLabel::Run> Runs(const engine::RichLabel& label,
                                                    engine::Color modifier, float textScale);
    // The frame of a Label's or a RichLabel's box. Grown by the interface scale, a text takes
    // what its box allows: it shrinks back as far as the size it has at 100 %, and a text that
    // fits best as far as half that, as it would at 100 %.
    template <class AnyLabel>
    static TextFrame Frame(const AnyLabel& label, const engine::Rect& box, float pixelScale,
                           float textScale) {
        TextFrame frame{box.width, box.height,      label.wrap, label.bestFit,
                        0.5F,      label.alignment, pixelScale};
        if (textScale > 1.0F) {
            frame.smallest = (label.bestFit ? 0.5F : 1.0F) / textScale;
            frame.bestFit = true;
        }
        return frame;
    }
};

}  // namespace frontend
