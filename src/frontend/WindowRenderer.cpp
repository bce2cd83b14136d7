/*
 * Picks the SDL renderer for a window: an accelerated one where a GPU seems present, otherwise the
 * software one. HasGpuDevice looks at device nodes before a GL context exists, and
 * CreateWindowRenderer then asks the renderer it got what its GL runs on. A driver named through
 * SDL's hint skips both checks.
 */
#include "frontend/WindowRenderer.hpp"

#include <SDL.h>

#include <string_view>
#include <system_error>

namespace frontend {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;

// Whether the renderer draws through an OpenGL that rasterises on the CPU.
bool RunsGlOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    // Needs a current GL context, which is why it is asked only after the renderer has been
    // created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string_view::npos ||
           gl.find("softpipe") != std::string_view::npos ||
           gl.find("swrast") != std::string_view::npos;
}

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    // Without this SDL shows a software renderer's frames through OpenGL as well.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer =
        driverNamed || HasGpuDevice()
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (renderer != nullptr && !driverNamed && RunsGlOnTheCpu(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    // Also reached when an accelerated renderer could not be created, even with a driver named.
    if (renderer == nullptr) {
        // No GPU driver: the software renderer draws the same picture.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

bool HasGpuDevice(const std::filesystem::path& devices) {
    std::error_code error;
    for (const char* node : {"nvidiactl", "dxg"}) {
        if (std::filesystem::exists(devices / node, error)) {
            return true;
        }
    }
    // A missing directory sets `error` and ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it{devices / "dri", error}, end; !error && it != end;
         it.increment(error)) {
        // Matches render nodes such as renderD128; a display node such as card0 does not count.
        if (it->path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

}  // namespace frontend
