/*
 * Checks how settings are put together from the shipped defaults and an optional user's file, and
 * how a bad user's file is refused. The tests that go through LoadForUser point XDG_CONFIG_HOME at
 * a fresh folder first, so the settings of whoever runs them play no part. The refusal tests hand
 * a path straight to Load by way of LoadFailure and examine the text of the error. That text has
 * to help the user find the fault without giving away a key from the file.
 */
#include "platform/Settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>
#include <functional>

#include "platform/SettingsError.hpp"
#include "platform/TestFolders.hpp"

namespace {

using platform::Settings;
using platform::SettingsError;
using test_support::ScopedEnv;
using test_support::TempFolder;

// The file in the source tree, found through a path that the build defines, so the tests judge the
// defaults as they are shipped.
const std::filesystem::path kShippedDefaults =
    std::filesystem::path(TOVENYX_SOURCE_DATA_DIR) / "settings.json";

// The message a failed load gives, or "" when it loads.
std::string LoadFailure(const std::filesystem::path& override) {
    // Only SettingsError counts as a refusal. Any other exception passes through and fails the
    // test, so a stray library error cannot pass for a proper message.
    try {
        Settings::Load(kShippedDefaults, override);
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "";
}

// With nullopt no user's file is involved, so a key or address that slipped into the shipped file
// shows up here.
TEST(SettingsTest, ShippedDefaultsCarryNoKeysAndNoServiceAddress) {
    const Settings settings = Settings::Load(kShippedDefaults, std::nullopt);
    EXPECT_TRUE(settings.imageSearch.address.empty());
    EXPECT_TRUE(settings.imageSearch.apiKey.empty());
    EXPECT_TRUE(settings.social.graphAddress.empty());
    EXPECT_TRUE(settings.social.accessToken.empty());
    EXPECT_TRUE(settings.analyticsKey.empty());
    EXPECT_TRUE(settings.attribution.devKey.empty());
    EXPECT_TRUE(settings.advertising.rewardedVideoGameId.empty());
    EXPECT_TRUE(settings.moreGamesLinks.empty());
    EXPECT_TRUE(settings.advertising.enabled);
    EXPECT_EQ(settings.advertising.videoSeconds, 5);
}

// Several groups are filled only in part, and the fields left out must keep their shipped value.
// The file gives imageSearch.apiKey, for example, but not imageSearch.address, which stays empty.
TEST(SettingsTest, TheUsersFileOverridesOnlyWhatItNames) {
    TempFolder config;
    // Must be set before LoadForUser runs and stay in scope until it returns. The file goes into
    // the folder "tovenyx" beneath this one.
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
    config.Write("tovenyx/settings.json", R"({
        "imageSearch": { "apiKey": "12345678-0123456789abcdef0123456789" },
        "attribution": { "devKey": "abcdefghijklmnopqrstuv" },
        "social": { "graphAddress": "https://graph.example.com", "accessToken": "EAAB0123" },
        "store": { "pageAddress": "https://example.org/tovenyx", "moreGames": ["https://a", "https://b"] },
        "advertising": { "enabled": false, "videoSeconds": 12 }
    })");
    const Settings settings = Settings::LoadForUser();
    EXPECT_EQ(settings.imageSearch.apiKey.Reveal(), "12345678-0123456789abcdef0123456789");
    EXPECT_TRUE(settings.imageSearch.address.empty());
    EXPECT_EQ(settings.attribution.devKey.Reveal(), "abcdefghijklmnopqrstuv");
    EXPECT_TRUE(settings.attribution.appStoreId.empty());
    EXPECT_EQ(settings.social.graphAddress, "https://graph.example.com");
    EXPECT_EQ(settings.social.accessToken.Reveal(), "EAAB0123");
    EXPECT_TRUE(settings.social.facebookAppId.empty());
    EXPECT_EQ(settings.storePageAddress, "https://example.org/tovenyx");
    EXPECT_EQ(settings.moreGamesLinks, (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_FALSE(settings.advertising.enabled);
    EXPECT_EQ(settings.advertising.videoSeconds, 12);
}

// The folder exists but is empty: a missing user's file is the normal case and no error.
TEST(SettingsTest, WithoutAUsersFileTheDefaultsApply) {
    TempFolder config;
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
    EXPECT_TRUE(Settings::LoadForUser().imageSearch.address.empty());
}

// Each text must be refused with a message that holds the file's path and the fault. The marker
// SECRET stands where a user might have put a key, so finding it in a message means that the
// loader quotes values.
TEST(SettingsTest, AFileThatCannotBeUsedNamesItselfAndTheFaultButNoValue) {
    struct Case {
        std::string text;
        const char* fault;
    };
    // Each turn puts 6 characters in front, so the 65th opening brace, the first beyond 64 levels,
    // stands at column 64 * 6 + 1 = 385. The innermost object is left unclosed, but the depth has
    // to be reported before the parser gets that far.
    std::string deep = "{\"analytics\": 1";
    for (int i = 0; i < 3000; ++i) {
        deep = "{\"a\": " + deep + "}";
    }
    const Case cases[] = {
        // Syntax errors give the position.
        {"{\n  \"analytics\": { \"apiKey\": \"SECRET-1\" \n}", "malformed at line 3, column 2"},
        {"{\n  \"analytics\": {\n    \"apiKey\": SECRET-2 }\n}", "malformed at line 3, column 15"},
        {"{ \"analytics\": { \"apiKey\": \"SECRET-3\",, } }", "malformed at line 1, column 39"},
        // Well-formed files that do not fit give the setting.
        {R"({"imageSearch": {"apiKee": "SECRET"}})", "\"imageSearch.apiKee\" is not a setting"},
        {R"({"analytics": {"apiKey": 12345}})", "\"analytics.apiKey\" must be a text"},
        {R"({"store": {"moreGames": "SECRET"}})", "\"store.moreGames\" must be a list of texts"},
        {R"({"advertising": {"enabled": "no"}})", "\"advertising.enabled\" must be true or false"},
        {R"({"advertising": {"videoSeconds": 0}})",
         "\"advertising.videoSeconds\" must be a whole number from 1 to 60"},
        {R"({"advertising": {"videoSeconds": 2.5}})", "must be a whole number from 1 to 60"},
        {R"({"advertising": {"videoSeconds": 600}})", "must be a whole number from 1 to 60"},
        {R"(["SECRET"])", "does not hold an object"},
        // What the parser takes but the game cannot use safely.
        {deep, "malformed at line 1, column 385: nested deeper than 64 levels"},
        {R"({"analytics": {"apiKey": "SECRET", "n": 1e999}})",
         "line 1, column 41: a number too large"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no file from an earlier one is left to be read.
        TempFolder config;
        const auto file = config.Write("settings.json", c.text);
        const std::string message = LoadFailure(file);
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
    }
}

// These paths would trip a loader that simply opened them. Opening a pipe with no writer blocks,
// /dev/zero never ends, and a plain existence check follows a dead link and reports no file, which
// would silently give the defaults.
TEST(SettingsTest, AUsersFileThatIsNoPlainFileIsRefusedWithoutReadingIt) {
    // The function make receives the path where the settings file is expected and puts the odd
    // thing there.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* fault;
    };
    // The huge file holds 2 << 20 = 2097152 spaces, 2 MiB, between two braces. It is valid JSON,
    // so its size is the one reason to refuse it.
    const Case cases[] = {
        {"a pipe", [](const auto& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a link to an endless device",
         [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "is not a regular file"},
        {"a link to nothing",
         [](const auto& f) { std::filesystem::create_symlink("/nonexistent/settings.json", f); },
         "is a link to /nonexistent/settings.json, which is not there"},
        {"a huge file",
         [](const auto& f) { std::ofstream(f) << "{" << std::string(2 << 20, ' ') << "}"; },
         "is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder config;
        const auto file = config.path() / "settings.json";
        c.make(file);
        const std::string message = LoadFailure(file);
        // Stricter than the test above: the fault must follow the path directly, with one space
        // between.
        EXPECT_NE(message.find(file.string() + " " + c.fault), std::string::npos) << message;
    }
}

}  // namespace
