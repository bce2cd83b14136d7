#pragma once

#include <cstdint>
#include <vector>

#include "engine/LocalDateTime.hpp"

#include "platform/InstalledService.hpp"
#include "platform/Secret.hpp"

namespace platform {

// The platform's games service as the game sees it: scores reported to its leaderboards.
class GamesServiceSdk : public InstalledService<GamesServiceSdk> {
  public:
    virtual ~GamesServiceSdk() = default;

    // The player's score on the leaderboard of that identifier (a setting).
    virtual void ReportScore(const Secret& leaderboardId, std::int64_t score) = 0;

    // A score as reported, with the local date and time it was reported at.
    struct Score {
        std::int64_t score = 0;
        engine::LocalDateTime date;
        friend bool operator==(const Score&, const Score&) = default;
    };
    // The scores this device reported, oldest first; a service that keeps none locally has none
    // to give.
    virtual std::vector<Score> Scores() const { return {}; }
};

}  // namespace platform
