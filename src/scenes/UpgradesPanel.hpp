#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The upgrades of the home screen ("Mejoras"): the four attributes with their levels and the
// bars of the steps to the next, the confirm pop-up with its price or video, and the pop-ups for
// a level the division does not allow yet and for too little cash. Built hidden.
class UpgradesPanel {
  public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas);
};

}  // namespace scenes
