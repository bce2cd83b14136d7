#pragma once

#include <filesystem>

struct SDL_Renderer;
struct SDL_Window;

namespace frontend {

// The renderer of a game window: the GPU's, with vsync, where there is one. OpenGL that runs on
// the CPU (a virtual display, a machine without a GPU driver) spreads every frame over several
// cores, and SDL's own software renderer, drawing straight into the X server's shared memory,
// draws our flat picture for a fraction of that; so such a GL is traded for it, unless the
// player named a driver in SDL_RENDER_DRIVER. nullptr when no renderer can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

// Whether the machine has a device a GPU driver draws through, below `devices` (/dev): a DRM
// render node, NVIDIA's control device or WSL's GPU. Without one OpenGL can only run on the CPU,
// and the window goes straight to the software renderer instead of making a GL context (some
// 40 ms of CPU on such a machine) only to drop it.
bool HasGpuDevice(const std::filesystem::path& devices = "/dev");

}  // namespace frontend
