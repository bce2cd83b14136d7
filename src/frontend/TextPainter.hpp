#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Rect.hpp"
#include "engine/ui/RichLabel.hpp"
#include "frontend/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

class FontSet;

// Draws texts onto a renderer. Layouts and the textures of their pieces are kept while they are
// in use, so a label that stays the same costs one texture copy per piece each frame; the glyphs
// are rendered white once and tinted on the way.
class TextPainter {
  public:
    TextPainter(SDL_Renderer* renderer, FontSet& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the runs inside the box (canvas pixels), every colour's alpha multiplied by alpha.
    void Draw(const std::vector<engine::RichLabel::Run>& runs, const engine::Rect& box,
              const TextFrame& frame, float alpha);
    // The layout Draw would use, kept for the next frames.
    const TextLayout& Layout(const std::vector<engine::RichLabel::Run>& runs,
                             const TextFrame& frame);

    // Forgets layouts and textures that have not been drawn for a while.
    void EndFrame();

  private:
    template <class Value>
    struct Entry {
        Value value;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* PieceTexture(const TextLayout::Piece& piece);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry<TextLayout>> layouts_;
    std::unordered_map<std::string, Entry<SDL_Texture*>> textures_;
};

}  // namespace frontend
