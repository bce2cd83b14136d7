#pragma once

#include <functional>

namespace engine {

// Runs one frame of the engine: what a front-end or a runner calls each time round its loop.
// Engine::Frame is one; a recorder that writes every frame down before running it is another.
using FrameFunction =
    std::function<void(double realDeltaSeconds, const std::function<void()>& draw)>;

}  // namespace engine
