#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace scenes {

// The shop of the home screen ("Tienda"): kits, dances and skills on three tabs of pages, each
// item with its lock, video, price and equipped frame; the character beside them wears the kit
// or dances the dance last chosen; the cash, the acquisition pop-up with its confetti and the
// pop-up for too little cash. Built hidden.
class ShopPanel {
  public:
    static engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas);
};

}  // namespace scenes
