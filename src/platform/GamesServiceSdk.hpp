#pragma once

#include <cstdint>

#include "platform/InstalledService.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The platform's games service as the game sees it: scores reported to its leaderboards.
class GamesServiceSdk : public InstalledService<GamesServiceSdk> {
  public:
    virtual ~GamesServiceSdk() = default;

    // The player's score on the leaderboard of that identifier (a setting).
    virtual void ReportScore(const Secret& leaderboardId, std::int64_t score) = 0;
};

}  // namespace platform
