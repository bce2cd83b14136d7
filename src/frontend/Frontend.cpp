#include "frontend/Frontend.hpp"

#include <SDL.h>

#include <stdexcept>

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "frontend/GameWindow.hpp"
#include "frontend/OffscreenCanvas.hpp"
#include "frontend/SdlError.hpp"

namespace frontend {

namespace {

struct SdlSession {
    SdlSession() {
        // Touches are handled as fingers and the mouse as the mouse: no copies of one as the
        // other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
            throw SdlError("cannot start SDL's video (is there a display?)");
        }
        // With no display SDL falls back to drivers that show nothing; a window nobody can see
        // is no window, unless the player asked for such a driver by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const bool invisible = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 ||
                                                     SDL_strcmp(driver, "dummy") == 0);
        if (invisible && (asked == nullptr || SDL_strcmp(asked, driver) != 0)) {
            SDL_Quit();
            throw std::runtime_error("no display to open a window on");
        }
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    SdlSession session;
    GameWindow window(engine, options);
    return window.Run();
}

int RunWindowPlayedBy(engine::Engine& engine, const WindowOptions& options,
                      const std::function<int(const engine::FrameFunction& shown)>& play) {
    SdlSession session;
    GameWindow window(engine, options);
    bool open = true;
    return play([&](double delta, const std::function<void()>&) {
        open = open && window.PlayFrame(delta);
        if (!open) {
            window.RunUnseen(delta);
        }
    });
}

void SaveScreenshot(engine::Engine& engine, const std::string& pngPath) {
    OffscreenCanvas canvas(static_cast<int>(engine::Canvas::kWidth),
                           static_cast<int>(engine::Canvas::kHeight));
    canvas.Draw(engine);
    canvas.SavePng(pngPath);
}

}  // namespace frontend
