#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace frontend {

class SceneRenderer;

// A picture of the game drawn by SDL's software renderer into memory, with the window's own
// drawing path: no video subsystem and no display needed.
class OffscreenCanvas {
  public:
    // Throws std::runtime_error when SDL cannot make the surface or its renderer.
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void Draw(engine::Engine& engine);
    // Pixels of the last drawing: R, G, B and an unused byte in memory.
    const SDL_Surface& surface() const { return *surface_; }
    // 0xFFBBGGRR, as engine sprites store an opaque pixel.
    std::uint32_t PixelAt(int x, int y) const;
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace frontend
