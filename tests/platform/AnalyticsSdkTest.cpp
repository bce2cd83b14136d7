/*
 * Makes calls on SDKs that record to a file in a temporary folder, then parses what they wrote as
 * one JSON object per line. The analytics SDK holds events back until collection is enabled and
 * then writes them in the order they came, while the attribution and games-service SDKs need no
 * such switch. Their tests also search the raw text, because keys and identifiers may show up
 * there only as flags that say whether they were set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/FileAnalyticsSdk.hpp"
#include "platform/FileAttributionSdk.hpp"
#include "platform/FileGamesServiceSdk.hpp"
#include "platform/TestFolders.hpp"

namespace {

using nlohmann::json;
using platform::DependencyStatus;
using platform::FileAnalyticsSdk;
using test_support::ReadText;
using test_support::TempFolder;

// Keeps the order of the file. A line that is not complete JSON makes the parse throw, which fails
// the calling test.
std::vector<json> JsonLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::istringstream text(ReadText(file));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

TEST(FileAnalyticsSdkTest, EventsWaitForCollectionThenBecomeTypedJsonLines) {
    TempFolder state;
    const auto file = state.path() / "analytics.jsonl";
    FileAnalyticsSdk sdk(file);
    sdk.LogEvent("Onboarding_First_game_Result", {{"Result", std::int64_t{-1}}});
    sdk.SetCurrentScreen("Home", "Home");
    // Before collection is enabled not even an empty file may appear.
    EXPECT_FALSE(std::filesystem::exists(file));

    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("Game_Use_Skill", {{"Player", std::string("305")}});
    sdk.SetUserProperty("sign_up_method", "abc");

    const auto lines = JsonLines(file);
    // Two calls from before the switch and two from after it, with the held ones first.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0]["event"], "Onboarding_First_game_Result");
    EXPECT_TRUE(lines[0]["parameters"]["Result"].is_number_integer());
    EXPECT_EQ(lines[0]["parameters"]["Result"], -1);
    EXPECT_EQ(lines[1]["screen"], "Home");
    EXPECT_EQ(lines[1]["screenClass"], "Home");
    // The text 305 must stay a string although it looks like a number, just as -1 above must stay
    // an integer.
    EXPECT_TRUE(lines[2]["parameters"]["Player"].is_string());
    EXPECT_EQ(lines[2]["parameters"]["Player"], "305");
    EXPECT_EQ(lines[3]["userProperty"], "sign_up_method");
    for (const auto& line : lines) {
        EXPECT_TRUE(line["at"].is_string());
    }
}

TEST(FileAnalyticsSdkTest, HeldBackEventsAreCappedKeepingTheNewest) {
    TempFolder state;
    const auto file = state.path() / "analytics.jsonl";
    FileAnalyticsSdk sdk(file);
    // Three more than the limit: e0, e1 and e2 are dropped, so e3 is the oldest event left.
    for (std::size_t i = 0; i < FileAnalyticsSdk::kHeldBackLimit + 3; ++i) {
        sdk.LogEvent("e" + std::to_string(i), {});
    }
    sdk.SetAnalyticsCollectionEnabled(true);
    const auto lines = JsonLines(file);
    ASSERT_EQ(lines.size(), FileAnalyticsSdk::kHeldBackLimit);
    EXPECT_EQ(lines.front()["event"], "e3");
}

TEST(FileAnalyticsSdkTest, FixingTheDependenciesCreatesTheStateFolder) {
    TempFolder state;
    FileAnalyticsSdk sdk(state.path() / "deep" / "tovenyx" / "analytics.jsonl");
    EXPECT_EQ(sdk.CheckDependencies(), DependencyStatus::UnavailableMissing);
    bool continued = false;
    sdk.FixDependenciesAsync([&] { continued = true; });
    // The callback sets a local variable by reference, so the workers have to finish before it is
    // read.
    sdk.WaitForWorkers();
    EXPECT_TRUE(continued);
    EXPECT_EQ(sdk.CheckDependencies(), DependencyStatus::Available);
}

TEST(FileAttributionSdkTest, RecordsItsStartWithoutTheKeyOrIdentifier) {
    TempFolder state;
    const auto file = state.path() / "tovenyx" / "attribution.jsonl";
    platform::FileAttributionSdk sdk(file);
    const platform::Secret key("KEYKEYKEYKEYKEYKEYKEY1");
    sdk.SetDevKey(key);
    sdk.SetAppId(platform::Secret("STORE-ID-42"));
    sdk.InitSdk(key, "AttributionStart");

    const std::string text = ReadText(file);
    // Searching for a fragment also catches an identifier that was written only in part.
    EXPECT_EQ(text.find("KEYKEY"), std::string::npos);
    EXPECT_EQ(text.find("STORE-ID"), std::string::npos);
    const auto lines = JsonLines(file);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["callbackObject"], "AttributionStart");
    EXPECT_EQ(lines[0]["devKeySet"], true);
    EXPECT_EQ(lines[0]["devKeyWellFormed"], true);
    EXPECT_EQ(lines[0]["appIdSet"], true);
}

TEST(FileGamesServiceSdkTest, EachScoreIsALineAndTheLeaderboardIdentifierIsNotWritten) {
    TempFolder state;
    // The folder does not exist yet, so the SDK has to create it before the first score can be
    // stored.
    const auto file = state.path() / "not-yet" / "games-service.jsonl";
    platform::FileGamesServiceSdk sdk(file);
    sdk.ReportScore(platform::Secret("CgkIboard-secret"), 12);
    // An empty identifier does not suppress the score; only the flag on its line changes.
    sdk.ReportScore(platform::Secret(), 15);

    const auto lines = JsonLines(file);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["score"], 12);
    EXPECT_EQ(lines[0]["leaderboardIdSet"], true);
    EXPECT_EQ(lines[1]["score"], 15);
    EXPECT_EQ(lines[1]["leaderboardIdSet"], false);
    EXPECT_EQ(ReadText(file).find("board-secret"), std::string::npos);
}

}  // namespace
