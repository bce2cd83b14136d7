#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The settings of the home screen ("Ajustes"): the sound switch and the loudness of the music
// and of the effects, the language and its drop-down list, fullscreen, the gamepad's dead zone,
// the version, the keys of the match, and the log-out of the social network. Built hidden.
class SettingsPanel {
  public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas);
};

}  // namespace scenes
