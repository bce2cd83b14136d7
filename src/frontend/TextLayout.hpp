#pragma once

#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/RichLabel.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace frontend {

class FontSet;

// How a text is set inside a box: what wraps, what shrinks, where it sits, and how many device
// pixels a canvas pixel covers (glyphs are rasterised at device resolution).
struct TextFrame {
    float width = 0.0F;
    float height = 0.0F;
    bool wrap = true;
    bool bestFit = false;
    // The fraction of the asked size a best-fit text may shrink to.
    float smallest = 0.5F;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    float pixelScale = 1.0F;
};

// A text cut into lines and pieces of one face and one colour each, every piece placed in canvas
// pixels relative to the box's top-left corner.
class TextLayout {
  public:
    struct Piece {
        std::string text;
        int face = 0;
        int pixelSize = 0;
        engine::Color color;
        float x = 0.0F;
        float y = 0.0F;
    };

    static TextLayout Build(FontSet& fonts, const std::vector<engine::RichLabel::Run>& runs,
                            const TextFrame& frame);

    const std::vector<Piece>& pieces() const { return pieces_; }
    float width() const { return width_; }
    float height() const { return height_; }
    // Where a caret after the last character stands: its top, and the line's height.
    engine::Rect end() const { return end_; }
    // The fraction of the asked size the text was set at (below 1 once it shrank to fit).
    float scale() const { return scale_; }

  private:
    struct Token;
    struct Line;

    static std::vector<Token> Tokenize(FontSet& fonts,
                                       const std::vector<engine::RichLabel::Run>& runs,
                                       float pixelsPerUnit);
    // Lays the text out with every run's size multiplied by scale.
    static TextLayout BuildAt(FontSet& fonts, const std::vector<engine::RichLabel::Run>& runs,
                              const TextFrame& frame, float scale);

    std::vector<Piece> pieces_;
    float width_ = 0.0F;
    float height_ = 0.0F;
    engine::Rect end_;
    float scale_ = 1.0F;
    bool overflows_ = false;
};

}  // namespace frontend
