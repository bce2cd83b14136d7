#pragma once

#include <memory>

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace frontend {

class FontSet;
class GeometryBatch;
class Letterbox;
class SpriteTextures;
class TextPainter;
class UiPainter;
class WorldPainter;

// The one drawing path of the game, shared by the window and the off-screen screenshot: the
// world through the main camera, then the interface, onto the 1280x720 canvas letterboxed into
// whatever the renderer draws on.
class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the engine's scenes as they are now; the caller presents the result.
    void Draw(engine::Engine& engine, const Letterbox& letterbox);

  private:
    SDL_Renderer* renderer_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<GeometryBatch> batch_;
    std::unique_ptr<WorldPainter> world_;
    std::unique_ptr<UiPainter> ui_;
};

}  // namespace frontend
