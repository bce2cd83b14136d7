/*
 * Draws text through two caches, one of layouts keyed by the runs and frame, one of textures keyed
 * by face, size and text. Draw gets the layout, then tints and copies the texture of each piece.
 * Every lookup stamps its entry with the current frame number; EndFrame, meant to be called once
 * per frame, advances that number and drops entries left unused too long.
 */
#include "frontend/TextPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "frontend/FontSet.hpp"

namespace frontend {

namespace {

// Frames an unused layout or texture survives: a clock that changes every second keeps only
// the textures of its last few values.
constexpr std::uint64_t kKeepFrames = 120;

// Appends the value's bytes as they lie in memory, so it suits plain values only: a pointer or
// padding inside would make equal values give different keys.
template <class T>
void AppendRaw(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Clamped first so that values out of range don't wrap around; 0.5 becomes 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
TextPainter::~TextPainter() {
    for (auto& [key, entry] : textures_) {
        if (entry.value != nullptr) {
            SDL_DestroyTexture(entry.value);
        }
    }
}

const TextLayout& TextPainter::Layout(const std::vector<engine::RichLabel::Run>& runs,
                                      const TextFrame& frame) {
    std::string key;
    AppendRaw(key, frame.width);
    AppendRaw(key, frame.height);
    AppendRaw(key, frame.wrap);
    AppendRaw(key, frame.bestFit);
    AppendRaw(key, frame.smallest);
    AppendRaw(key, frame.alignment);
    AppendRaw(key, frame.pixelScale);
    for (const auto& run : runs) {
        AppendRaw(key, run.size);
        AppendRaw(key, run.bold);
        AppendRaw(key, run.italic);
        AppendRaw(key, run.color);
        // The length keeps run boundaries distinct: without it, text bytes could be mistaken for
        // the fields of a following run.
        AppendRaw(key, run.text.size());
        key += run.text;
    }
    auto [it, added] = layouts_.try_emplace(std::move(key));
    if (added) {
        it->second.value = TextLayout::Build(fonts_, runs, frame);
    }
    it->second.lastUsed = frame_;
    // Later insertions don't move map elements, so the reference holds until EndFrame erases the
    // entry.
    return it->second.value;
}

void TextPainter::Draw(const std::vector<engine::RichLabel::Run>& runs, const engine::Rect& box,
                       const TextFrame& frame, float alpha) {
    const TextLayout& layout = Layout(runs, frame);
    for (const auto& piece : layout.pieces()) {
        SDL_Texture* texture = PieceTexture(piece);
        if (texture == nullptr) {
            continue;
        }
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Set before every copy, because pieces of different colours can share one texture.
        SDL_SetTextureColorMod(texture, ToByte(piece.color.r), ToByte(piece.color.g),
                               ToByte(piece.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(piece.color.a * alpha));
        const SDL_FRect dest{box.x + piece.x, box.y + piece.y,
                             static_cast<float>(w) / frame.pixelScale,
                             static_cast<float>(h) / frame.pixelScale};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
    }
}

SDL_Texture* TextPainter::PieceTexture(const TextLayout::Piece& piece) {
    std::string key;
    AppendRaw(key, piece.face);
    AppendRaw(key, piece.pixelSize);
    key += piece.text;
    auto [it, added] = textures_.try_emplace(std::move(key));
    it->second.lastUsed = frame_;
    // A failed render is remembered as null too, and isn't tried again while its entry lives.
    if (!added) {
        return it->second.value;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(fonts_.Font(piece.face, piece.pixelSize), piece.text.c_str(),
                               SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
        it->second.value = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (it->second.value != nullptr) {
        SDL_SetTextureBlendMode(it->second.value, SDL_BLENDMODE_BLEND);
    }
    return it->second.value;
}

void TextPainter::EndFrame() {
    // Counting first gives an entry used this frame an age of 1. One last used in frame 10
    // survives through 130 and goes at 131.
    ++frame_;
    std::erase_if(layouts_,
                  [&](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.value != nullptr) {
                SDL_DestroyTexture(it->second.value);
            }
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
