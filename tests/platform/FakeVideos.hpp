/*
 * Takes the place of the rewarded video service in tests. It records what it was started with and
 * each placement shown, and keeps the close callback until the test ends the video.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/RewardedVideoSdk.hpp"

namespace test_support {

// Holds the video on screen until the test closes it, as a player would.
class FakeVideos : public platform::RewardedVideoSdk {
  public:
    void Initialize(const platform::Secret& id, bool test) override {
        gameId = id.Reveal();
        testMode = test;
    }
    void Show(const std::string& placement, std::function<void(Result)> onClose) override {
        placements.push_back(placement);
        pending = std::move(onClose);
    }
    void Close(Result result) {
        // Emptied before the call, so that a callback which shows the next video keeps its new
        // pending one.
        auto onClose = std::exchange(pending, nullptr);
        ASSERT_TRUE(onClose) << "no video is showing";
        onClose(result);
    }

    std::optional<std::string> gameId;
    bool testMode = true;
    std::vector<std::string> placements;
    std::function<void(Result)> pending;
};

}  // namespace test_support
