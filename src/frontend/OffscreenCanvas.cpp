/*
 * Renders the game into a memory surface through SceneRenderer, then lets callers read single
 * pixels or save a PNG. The surface backs the renderer and the renderer backs the scene, so they
 * are built in that order and torn down in reverse.
 */
#include "frontend/OffscreenCanvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/SharedLibrary.hpp"
#include "frontend/Letterbox.hpp"
#include "frontend/SceneRenderer.hpp"
#include "frontend/SdlError.hpp"

namespace frontend {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    // No alpha channel: a screenshot is opaque however the blending rounds.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888);
    if (surface_ == nullptr) {
        throw SdlError("cannot create an off-screen surface");
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        throw SdlError("cannot create an off-screen renderer");
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(engine::Engine& engine) {
    scene_->Draw(engine, Letterbox(surface_->w, surface_->h));
    // SDL may queue drawing commands; flushing makes the surface hold the finished picture before
    // anyone reads it.
    SDL_RenderFlush(renderer_);
}

std::uint32_t OffscreenCanvas::PixelAt(int x, int y) const {
    std::uint32_t pixel = 0;
    // Rows are pitch bytes apart, which may exceed width * 4. The coordinates are not checked and
    // must lie inside the surface.
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    return pixel | 0xFF000000U;
}

void OffscreenCanvas::SavePng(const std::string& path) const {
    decltype(&IMG_SavePNG) save = nullptr;
    // Looked up here, so only saving a picture needs SDL_image.
    engine::SharedLibrary::Named(engine::SharedLibrary::kSdlImage).Find(save, "IMG_SavePNG");
    if (save(surface_, path.c_str()) != 0) {
        throw SdlError("cannot write the picture " + path);
    }
}

}  // namespace frontend
