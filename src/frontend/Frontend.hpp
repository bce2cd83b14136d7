#pragma once

#include "engine/FrameFunction.hpp"

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace frontend {

struct WindowOptions {
    bool fullscreen = false;
    // Runs each frame; the engine's own Frame when empty.
    engine::FrameFunction frame;
};

// Opens the resizable, high-DPI window (1280x720 logical, letterboxed, vsync; F11 and
// Alt+Enter toggle desktop fullscreen) and runs the engine's frame loop until the window is
// closed; returns the process exit code. Throws std::runtime_error when no window can be opened.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

// Opens the same window for a run that something else plays frame by frame, such as a script:
// `play` gets a frame function that runs one frame of the length it is given and shows it in the
// window, at the game's frame rate. The player's keys, pads and fingers are not read, so that
// they cannot disturb what is played; once the window is closed, frames go on unseen. Returns
// what `play` returns. Throws std::runtime_error when no window can be opened.
int RunWindowPlayedBy(engine::Engine& engine, const WindowOptions& options,
                      const std::function<int(const engine::FrameFunction& shown)>& play);

// Renders the engine's current frame off screen, with the same drawing as the window but no
// display, and writes it to a 1280x720 PNG. Throws std::runtime_error on failure.
void SaveScreenshot(engine::Engine& engine, const std::string& pngPath);

}  // namespace frontend
