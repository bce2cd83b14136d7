#include "frontend/Frontend.hpp"

#include <SDL.h>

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

void SaveScreenshot(engine::Engine& engine, const std::string& pngPath) {
    OffscreenCanvas canvas(static_cast<int>(engine::Canvas::kWidth),
                           static_cast<int>(engine::Canvas::kHeight));
    canvas.Draw(engine);
    canvas.SavePng(pngPath);
}

}  // namespace frontend
