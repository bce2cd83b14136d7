#include "shell/HomeManager.hpp"

namespace shell {

void HomeManager::ResetProcessState() {
    NumPlayers = 2;
    dailyChallenge = false;
    segundaHabilidad = false;
    NoInterstitial = false;
}

}  // namespace shell
