#pragma once

namespace shell {

// The mode of the next match, chosen on the home screen and read by the match and its result
// screen. These values live for the process and are never saved; the home screen writes them.
class HomeManager {
  public:
    HomeManager() = delete;

    // Players a side, the user included; the tutorial sets 0 while it runs.
    static inline int NumPlayers = 2;
    static inline bool dailyChallenge = false;
    static inline bool segundaHabilidad = false;
    static inline bool NoInterstitial = false;

    // The values of a fresh process.
    static void ResetProcessState();
};

}  // namespace shell
