#pragma once

#include "engine/Scene.hpp"

namespace scenes {

// "Register", shown while no user name is stored: the name field ("input"), the character in
// the middle, turned by a drag, the kit carousel ("CambiarEquipacionBoton1" to "...21") and the
// confirm button "GoHome", which can be pressed once a kit has been chosen.
class RegisterScene {
  public:
    static constexpr const char* kName = "Register";
    static void Build(engine::Scene& scene);
};

}  // namespace scenes
