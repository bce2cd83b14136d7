#pragma once

#include <optional>

namespace platform {

// Stops game time while a full-screen advert is up, as a phone does when an advert takes the
// screen: the match, its clock and every wait in game time stand still behind it. Real time runs
// on, so the advert itself keeps playing.
class GameTimeHold {
  public:
    void Hold();
    // Gives back the time scale from before the hold, unless the game set its own meanwhile.
    void Release();

  private:
    std::optional<float> held_;
};

}  // namespace platform
