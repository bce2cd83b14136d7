/*
 * Maps each sprite to a texture on the renderer, uploading on demand. Get finds or refreshes the
 * entry and stamps it with the current frame; EndFrame advances the frame count and destroys
 * textures that are stale or whose sprite has died. Entries hold weak pointers, so the cache does
 * not keep sprites alive.
 */
#include "frontend/SpriteTextures.hpp"

#include <SDL.h>

#include <algorithm>

namespace frontend {

namespace {

constexpr std::uint64_t kKeepFrames = 600;

// The size check keeps SDL_UpdateTexture from reading past the pixel data, since it copies height
// rows of width * 4 bytes.
SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.Pixels().size() < static_cast<std::size_t>(sprite.width * sprite.height)) {
        return nullptr;
    }
    // The bytes in memory read R, G, B, A: SDL's RGBA32 on any byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, sprite.width, sprite.height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, sprite.Pixels().data(), sprite.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

// The renderer must still exist here, because destroying it frees its textures as well.
SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, entry] : entries_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

SDL_Texture* SpriteTextures::Get(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    Entry& entry = entries_[sprite.get()];
    // A new sprite may be born at the address of one that died: only the same owner counts.
    const bool same = !entry.sprite.owner_before(sprite) && !sprite.owner_before(entry.sprite) &&
                      !entry.sprite.expired();
    if (!same) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
        // A failed upload is remembered as nullptr and not tried again while the entry lasts.
        // Later changes to the pixels of the same sprite would not be picked up either.
        entry.texture = Upload(renderer_, *sprite);
        const engine::Sprite::PixelData& pixels = sprite->Pixels();
        entry.opaque = std::all_of(pixels.begin(), pixels.end(),
                                   [](std::uint32_t p) { return (p >> 24U) == 0xFFU; });
        entry.sprite = sprite;
    }
    entry.lastUsed = frame_;
    return entry.texture;
}

// Answers false for a sprite with no entry, so Get has to come first.
bool SpriteTextures::IsOpaque(const engine::Sprite* sprite) const {
    const auto it = entries_.find(sprite);
    return it != entries_.end() && it->second.opaque;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A texture last used at frame 5 goes when frame_ reaches 606.
        if (it->second.sprite.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
