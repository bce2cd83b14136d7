#pragma once

#include "match/MatchBehaviour.hpp"

namespace match {

// The tutorial's stop on the way to the ball: the first time the user's player enters it in the
// tutorial match, the player stops and the second help overlay tells how to shoot.
class EnterColliderTutorial : public MatchBehaviour {
  public:
    static constexpr const char* kPlayerName = "player(Clone)";

    bool yaTocado = false;

    void OnTriggerEnter(sim::SimBehaviour& other) override;
};

}  // namespace match
