/*
 * Keeps reported scores in a file of JSON lines and reads them back. ReportScore appends a line
 * with the score and the current local time; Scores parses the whole file anew on each call, in
 * file order. Both use kDateLocale, which must stay the same for written dates to be read again.
 */
#include "platform/FileGamesServiceSdk.hpp"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "engine/Profile.hpp"
#include "engine/XdgDirectories.hpp"
#include "platform/FolderStatus.hpp"

namespace platform {

namespace {

// The dates are written in the C locale's form, so that a change of the user's language leaves
// the file readable.
constexpr const char* kDateLocale = "C";

}  // namespace

FileGamesServiceSdk::FileGamesServiceSdk(std::filesystem::path recordFile)
    : record_(std::move(recordFile)) {}

std::shared_ptr<FileGamesServiceSdk> FileGamesServiceSdk::ForUser() {
    const engine::Profile* profile = engine::Profile::Current();
    // Chosen once, at this call: a later change of profile does not move the file.
    const std::filesystem::path folder =
        profile != nullptr ? profile->dir() : engine::XdgDirectories::GameStateDir();
    return std::make_shared<FileGamesServiceSdk>(folder / "games-service.jsonl");
}

void FileGamesServiceSdk::ReportScore(const Secret& leaderboardId, std::int64_t score) {
    PrepareFolder(record_.file().parent_path());
    if (!record_.Append({{"event", "score"},
                         {"leaderboardIdSet", !leaderboardId.empty()},
                         {"score", score},
                         {"date", engine::LocalDateTime::Now().ToText(kDateLocale)}})) {
        engine::Log::Error("Games service: cannot write " + record_.file().string());
    }
}

std::vector<GamesServiceSdk::Score> FileGamesServiceSdk::Scores() const {
    std::vector<Score> scores;
    // A file that does not exist yet gives no lines, and so an empty list.
    std::ifstream in(record_.file());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // With exceptions off, a broken line gives a value that is not an object, so field finds
        // nothing in it and the line ends in the warning below.
        const auto record = nlohmann::json::parse(line, nullptr, false);
        const auto field = [&record](const char* name) -> const nlohmann::json* {
            if (!record.is_object()) {
                return nullptr;
            }
            const auto it = record.find(name);
            return it != record.end() ? &*it : nullptr;
        };
        const nlohmann::json* event = field("event");
        // Other events are passed over without a warning; a line with no event at all may still
        // count as a score.
        if (event != nullptr && *event != "score") {
            continue;
        }
        const nlohmann::json* score = field("score");
        const nlohmann::json* date = field("date");
        const auto when = date != nullptr && date->is_string()
                              ? engine::LocalDateTime::Parse(date->get<std::string>(), kDateLocale)
                              : std::nullopt;
        // A score of 12.5 or "12" in quotes is refused here, as is a date that does not parse.
        if (score == nullptr || !score->is_number_integer() || !when) {
            engine::Log::Warning("Games service: " + record_.file().string() + " line " +
                                 std::to_string(number) + " is not a score with its date");
            continue;
        }
        scores.push_back({score->get<std::int64_t>(), *when});
    }
    return scores;
}

}  // namespace platform
