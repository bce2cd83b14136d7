/*
 * Returns the match options to two players and cleared flags.
 */
#include "match/HomeManager.hpp"

namespace match {

void HomeManager::ResetProcessState() {
    NumPlayers = 2;
    dailyChallenge = false;
    segundaHabilidad = false;
    NoInterstitial = false;
}

}  // namespace match
