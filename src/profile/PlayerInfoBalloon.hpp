#pragma once

#include <string>

#include "engine/Component.hpp"

namespace engine {
class Label;
}

namespace profile {

// The balloon over the selection carousel: the player's name and the skill that goes with its
// number, named and described in the user's language ("-" for a number with no skill).
class PlayerInfoBalloon : public engine::Component {
  public:
    engine::Label* playerName = nullptr;
    engine::Label* skillName = nullptr;
    engine::Label* skillDesc = nullptr;

    void Init(int playerId, const std::string& name);
};

}  // namespace profile
