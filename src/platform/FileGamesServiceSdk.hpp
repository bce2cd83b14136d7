#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/GamesServiceSdk.hpp"
#include "platform/JsonLineFile.hpp"

namespace platform {

// The games service of this desktop: the leaderboard is kept locally, each reported score one
// JSON line of games-service.jsonl in the profile's folder, with the local date and time of the
// report and whether a leaderboard identifier was set (the identifier itself is not written).
class FileGamesServiceSdk : public GamesServiceSdk {
  public:
    explicit FileGamesServiceSdk(std::filesystem::path recordFile);
    static std::shared_ptr<FileGamesServiceSdk> ForUser();

    void ReportScore(const Secret& leaderboardId, std::int64_t score) override;
    // Lines that are not such a record (a file edited by hand, a line cut short) are left out,
    // and named in the log.
    std::vector<Score> Scores() const override;

  private:
    JsonLineFile record_;
};

}  // namespace platform
