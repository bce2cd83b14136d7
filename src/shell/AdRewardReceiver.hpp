#pragma once

#include "shell/AdsType.hpp"

namespace shell {

// A screen that a rewarded video pays into. The screen registers with AdsZun for the reward types
// it handles while it is in the scene (from OnEnable) and unregisters when it leaves (OnDisable),
// so that the adverts know the screens only through this interface. A receiver that is destroyed
// while still registered is dropped from the register.
class AdRewardReceiver {
  public:
    AdRewardReceiver() = default;
    AdRewardReceiver(const AdRewardReceiver&) = delete;
    AdRewardReceiver& operator=(const AdRewardReceiver&) = delete;
    virtual ~AdRewardReceiver();

    // The video asked for with this reward type was watched to the end.
    virtual void RecibirRecompensa(AdsType type) = 0;
};

}  // namespace shell
