#pragma once

#include "match/MatchBehaviour.hpp"

namespace engine {
class GameObject;
}

namespace match {

// The tutorial's stop on the way to the ball: the first time the user's player enters it in the
// tutorial match, the player stops and the second help overlay tells how to shoot.
class EnterColliderTutorial : public MatchBehaviour {
  public:
    static constexpr const char* kPlayerName = "player(Clone)";

    bool yaTocado = false;
    // The spot's mark on the pitch, shown only in the tutorial until the player gets there.
    engine::GameObject* marker = nullptr;

    void OnTriggerEnter(sim::SimBehaviour& other) override;

  protected:
    void Start() override;
};

}  // namespace match
