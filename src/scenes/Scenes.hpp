#pragma once

#include "engine/SceneManager.hpp"

namespace scenes {

// Every scene of the game under its name. Each screen adds its builder here.
void RegisterAll(engine::SceneManager& manager);

// The scene a run starts in unless told otherwise.
const char* FirstScene();

}  // namespace scenes
