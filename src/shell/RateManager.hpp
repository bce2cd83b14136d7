#pragma once

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

namespace shell {

// The rating prompt of the home screen. It first comes up a day after the game was first seen
// here, and a day after each "later"; once the player chose to rate, never again. Rating opens
// the store page of the settings in the desktop's browser.
class RateManager : public engine::Component {
  public:
    engine::GameObject* askObject = nullptr;

    // Whether the prompt is due; the first call starts the day's count.
    static bool ShouldOpenRateAsk();
    void GoToStoreAndRate();
    void RateLater();
    static void SetAsRated();
    static void DelayRating();

  protected:
    void Start() override;
};

}  // namespace shell
