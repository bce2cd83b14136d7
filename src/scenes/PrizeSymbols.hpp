#pragma once

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/Image.hpp"
#include "profile/Simbolo.hpp"

namespace scenes {

// The pictures of the slot machine's prizes, in Premios order, and the picture element that
// shows one: a rounded tile with its glyph in a child label "Simbolo".
class PrizeSymbols {
  public:
    static std::vector<profile::Simbolo> All();
    static engine::Image& Tile(engine::Scene& scene, engine::GameObject& parent,
                               const std::string& name, engine::Vector2 centre, float size);
};

}  // namespace scenes
