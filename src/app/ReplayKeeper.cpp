/*
 * Turns each visit to the game scene into one recording on disk. The hook set in the constructor
 * runs before a scene is built: it closes any recording still open and, for the game scene, starts
 * a recorder that writes into text_. The frame steps pass through to that recorder while there is
 * one. Keep ends a recording, whether a scene change, the time after the final whistle or the
 * destructor asks for it, then writes the text out and trims the folder.
 */
#include "app/ReplayKeeper.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/DurableFile.hpp"
#include "engine/Engine.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Log.hpp"
#include "engine/XdgDirectories.hpp"
#include "match/GameManager.hpp"
#include "match/MatchRecorder.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "scenes/ReplayViewer.hpp"
#include "shell/escenarios.hpp"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".rec";

// 2027-01-05_18-30-07: the names sort as the matches were played.
std::string NameOfNow() {
    const engine::LocalDateTime now = engine::LocalDateTime::Now();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", now.year(), now.month(),
                  now.day(), now.hour(), now.minute(), now.second());
    return text;
}

}  // namespace

fs::path ReplayKeeper::DefaultFolder() {
    return engine::XdgDirectories::GameStateDir() / "replays";
}

ReplayKeeper::ReplayKeeper(engine::Engine& engine, fs::path folder)
    : engine_(engine), folder_(std::move(folder)) {
    engine_.scenes().beforeBuild = [this](const std::string& name) { SceneComing(name); };
}

ReplayKeeper::~ReplayKeeper() {
    // The hook holds a pointer to this object, so it goes first; a scene built later must not call
    // into a destroyed keeper.
    engine_.scenes().beforeBuild = nullptr;
    Keep();
}

void ReplayKeeper::SceneComing(const std::string& name) {
    // Runs before the name is looked at, so leaving the game scene and restarting it both close
    // the old recording.
    Keep();
    if (name != scenes::GameSceneBuilder::kName) {
        return;
    }
    name_ = NameOfNow();
    text_.str({});
    recorder_ = std::make_unique<match::MatchRecorder>(engine_, text_);
    recorder_->BeginAsSceneComesIn(name);
    // What a script chose before the match and the match reads as it plays.
    if (shell::escenarios::forced != shell::escenarios::Forced{}) {
        match::MatchRecording::SetUp weather;
        weather.kind = match::MatchRecording::SetUp::Kind::Weather;
        weather.text = shell::escenarios::Describe(shell::escenarios::forced);
        recorder_->SetUp(weather);
    }
    // holdBots_ outlives each recorder, so a hold set before the match, or during an earlier one,
    // is written into this recording too.
    if (holdBots_) {
        match::MatchRecording::SetUp hold;
        hold.kind = match::MatchRecording::SetUp::Kind::HoldBots;
        hold.number = 1;
        recorder_->SetUp(hold);
    }
    secondsAfterTheEnd_ = 0.0;
}

void ReplayKeeper::BeforeFrame(double realDeltaSeconds) {
    if (recorder_ != nullptr) {
        recorder_->BeforeFrame(realDeltaSeconds);
    }
}

void ReplayKeeper::FlushTicks() {
    if (recorder_ != nullptr) {
        recorder_->FlushTicks();
    }
}

void ReplayKeeper::AfterFrame() {
    if (recorder_ == nullptr) {
        return;
    }
    recorder_->AfterFrame();
    const match::GameManager* manager = match::GameManager::instance;
    if (manager != nullptr && manager->gameEnded) {
        secondsAfterTheEnd_ += engine_.clock().deltaTime();
        if (secondsAfterTheEnd_ >= kSecondsAfterTheEnd) {
            Keep();
        }
    }
}

void ReplayKeeper::SetUp(const match::MatchRecording::SetUp& setUp) {
    if (setUp.kind == match::MatchRecording::SetUp::Kind::HoldBots) {
        holdBots_ = setUp.number != 0;
    }
    if (recorder_ != nullptr) {
        recorder_->SetUp(setUp);
    }
}

void ReplayKeeper::Keep() {
    if (recorder_ == nullptr) {
        return;
    }
    // A null recorder_ marks the match as closed: later calls return at the top, and a match kept
    // after its whistle is not written again by the destructor.
    recorder_.reset();
    const std::string text = text_.str();
    text_.str({});
    // A match left before its first tick has nothing to watch.
    if (text.find("\nT ") == std::string::npos) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    fs::path file = folder_ / (name_ + kExtension);
    // Names are only as fine as a second. A second match begun at 18-30-07 ends in 18-30-07_2.rec,
    // which sorts after 18-30-07.rec because a dot comes before an underscore.
    for (int again = 2; fs::exists(file, error); ++again) {
        file = folder_ / (name_ + "_" + std::to_string(again) + kExtension);
    }
    try {
        engine::DurableFile::Write(file, text);
    } catch (const fs::filesystem_error& e) {
        engine::Log::Warning(std::string("the match's replay was not kept: ") + e.what());
        return;
    }
    scenes::ReplayViewer::lastMatch = file.string();
    // The oldest go first: the names sort as the matches were played.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().extension() == kExtension) {
            kept.push_back(entry.path());
        }
    }
    std::sort(kept.begin(), kept.end());
    // Adding to i avoids an unsigned subtraction that would wrap with few files: 22 recordings
    // lose the first two, 5 lose none.
    for (std::size_t i = 0; i + kKept < kept.size(); ++i) {
        fs::remove(kept[i], error);
    }
}

}  // namespace app
