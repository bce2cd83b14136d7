/*
 * Draws one frame: clears the whole output to black, maps the canvas into it, then has the world
 * and interface painters draw the scenes. The painters share one geometry batch and one sprite
 * cache, and the caches are told of the frame's end once everything is drawn.
 */
#include "frontend/SceneRenderer.hpp"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "frontend/FontSet.hpp"
#include "frontend/GeometryBatch.hpp"
#include "frontend/Letterbox.hpp"
#include "frontend/SpriteTextures.hpp"
#include "frontend/TextPainter.hpp"
#include "frontend/UiPainter.hpp"
#include "frontend/WorldPainter.hpp"

namespace frontend {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      fonts_(std::make_unique<FontSet>()),
      text_(std::make_unique<TextPainter>(renderer, *fonts_)),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      batch_(std::make_unique<GeometryBatch>(renderer)),
      world_(std::make_unique<WorldPainter>(renderer, *batch_, *sprites_)),
      ui_(std::make_unique<UiPainter>(renderer, *batch_, *text_, *sprites_)) {}

// Defined here, where the members' types are complete, as unique_ptr needs to delete them.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(engine::Engine& engine, const Letterbox& letterbox) {
    // The bars around the canvas stay black.
    SDL_RenderSetViewport(renderer_, nullptr);
    // Viewport, clip and scale persist in the renderer from the last frame, so they are reset
    // before clearing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0F, 1.0F);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // From here on everything is drawn in canvas pixels. The viewport is given in scaled
    // units, which the letterbox keeps whole.
    const float scale = letterbox.scale();
    SDL_RenderSetScale(renderer_, scale, scale);
    const engine::Rect view = letterbox.viewport();
    // A 1000x1000 output has scale 0.78125 and a top bar of 218.75 pixels, which gives y = 280.
    // Rounding rather than truncating keeps a 279.9999 from becoming 279.
    const SDL_Rect viewport{static_cast<int>(std::lround(view.x / scale)),
                            static_cast<int>(std::lround(view.y / scale)),
                            static_cast<int>(engine::Canvas::kWidth),
                            static_cast<int>(engine::Canvas::kHeight)};
    SDL_RenderSetViewport(renderer_, &viewport);
    // The clip is relative to the viewport, hence the zero origin.
    const SDL_Rect canvas{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(renderer_, &canvas);

    // The persistent scene comes first in the list; there may be no active one.
    const auto draw = [this, scale](engine::Engine& shown, bool world) {
        std::vector<engine::Scene*> scenes{&shown.scenes().persistentScene()};
        if (engine::Scene* active = shown.scenes().activeScene()) {
            scenes.push_back(active);
        }
        if (world) {
            world_->Draw(scenes);
        }
        ui_->Draw(scenes, scale);
    };
    if (engine.shownBeneath) {
        engine.shownBeneath([&draw](engine::Engine& beneath) { draw(beneath, true); });
    }
    // With another engine shown beneath, that one supplies the world and this one adds only its
    // interface on top.
    draw(engine, !engine.shownBeneath);

    text_->EndFrame();
    sprites_->EndFrame();
}

}  // namespace frontend
