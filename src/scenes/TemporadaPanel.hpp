#pragma once

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace shell {
class HomeManager;
}

namespace scenes {

// The seasons on the home screen: the banner "VerPremios" with the division in Roman numerals,
// the bar and the time left, which opens the prize panel "PremioTemporada"; and the
// end-of-season pop-up "finTemporadaObjetc" that the banner opens on a season's end. The
// pop-ups are built hidden on their own canvas.
class TemporadaPanel {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& canvas, engine::GameObject& popUps,
                      shell::HomeManager* home);
};

}  // namespace scenes
