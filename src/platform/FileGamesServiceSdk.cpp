#include "platform/FileGamesServiceSdk.hpp"

#include "engine/Log.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"

namespace platform {

FileGamesServiceSdk::FileGamesServiceSdk(std::filesystem::path recordFile)
    : record_(std::move(recordFile)) {}

std::shared_ptr<FileGamesServiceSdk> FileGamesServiceSdk::ForUser() {
    return std::make_shared<FileGamesServiceSdk>(engine::XdgDirectories::GameStateDir() /
                                                 "games-service.jsonl");
}

void FileGamesServiceSdk::ReportScore(const Secret& leaderboardId, std::int64_t score) {
    PrepareFolder(record_.file().parent_path());
    if (!record_.Append(
            {{"event", "score"}, {"leaderboardIdSet", !leaderboardId.empty()}, {"score", score}})) {
        engine::Log::Error("Games service: cannot write " + record_.file().string());
    }
}

}  // namespace platform
