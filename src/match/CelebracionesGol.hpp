#pragma once

#include "engine/Component.hpp"

namespace engine {
class Label;
}

namespace match {

// A goal-celebration panel shown on the goal banner after a goal: the scoring side's characters
// dance in its kit. The match sets `esRival` before showing it.
class CelebracionesGol : public engine::Component {
  public:
    // The rivals scored.
    bool esRival = false;
    engine::Label* nombre = nullptr;
    engine::Label* division = nullptr;
};

}  // namespace match
