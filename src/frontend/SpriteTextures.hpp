#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

// The renderer's copies of the game's sprites, uploaded on first use and dropped once the sprite
// is gone or has not been drawn for a while.
class SpriteTextures {
  public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr for an empty sprite (or one the renderer refuses).
    SDL_Texture* Get(const std::shared_ptr<const engine::Sprite>& sprite);
    // Whether every pixel of the sprite is fully opaque (known once it has been uploaded).
    bool IsOpaque(const engine::Sprite* sprite) const;
    void EndFrame();

  private:
    struct Entry {
        std::weak_ptr<const engine::Sprite> sprite;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::unordered_map<const engine::Sprite*, Entry> entries_;
};

}  // namespace frontend
