/*
 * Checks where the game keeps its data, state and configuration by setting environment variables
 * and comparing the folders returned. A table pairs a variable's value with one directory function
 * and the path expected from it. HOME is fixed first, so the fallback paths do not depend on the
 * machine running the tests.
 */
#include <gtest/gtest.h>

#include "ScopedEnv.hpp"
#include "engine/Profile.hpp"
#include "engine/XdgDirectories.hpp"

namespace {

using engine::XdgDirectories;

TEST(XdgDirectoriesTest, VariablesThatAreAbsolutePathsWinOverTheDefaults) {
    const ScopedEnv home{"HOME", "/home/zoe"};
    struct Case {
        const char* variable;
        // nullopt leaves the variable unset, which is a separate case from the empty string; for
        // the data folder both must fall back to HOME.
        std::optional<std::string> value;
        std::filesystem::path (*dir)();
        const char* expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME", "/data", &XdgDirectories::GameDataDir, "/data/tovenyx"},
        {"XDG_DATA_HOME", std::nullopt, &XdgDirectories::GameDataDir,
         "/home/zoe/.local/share/tovenyx"},
        {"XDG_DATA_HOME", "", &XdgDirectories::GameDataDir, "/home/zoe/.local/share/tovenyx"},
        {"XDG_DATA_HOME", "relative/data", &XdgDirectories::GameDataDir,
         "/home/zoe/.local/share/tovenyx"},
        {"XDG_STATE_HOME", "/state", &XdgDirectories::GameStateDir, "/state/tovenyx"},
        {"XDG_STATE_HOME", std::nullopt, &XdgDirectories::GameStateDir,
         "/home/zoe/.local/state/tovenyx"},
        {"XDG_CONFIG_HOME", "/config", &XdgDirectories::GameConfigDir, "/config/tovenyx"},
        {"XDG_CONFIG_HOME", std::nullopt, &XdgDirectories::GameConfigDir,
         "/home/zoe/.config/tovenyx"},
    };
    for (const Case& c : cases) {
        const ScopedEnv variable{c.variable, c.value};
        EXPECT_EQ(c.dir(), c.expected) << c.variable << "=" << c.value.value_or("(unset)");
    }
    const ScopedEnv data{"XDG_DATA_HOME", "/data"};
    // The default profile folder follows the data variable too, not HOME.
    EXPECT_EQ(engine::Profile::DefaultDir(), "/data/tovenyx");
}

TEST(XdgDirectoriesTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
    const ScopedEnv home{"HOME", std::nullopt};
    // The account's folder differs by machine, so its form is checked and not its exact path.
    EXPECT_TRUE(XdgDirectories::Home().is_absolute());
    EXPECT_FALSE(XdgDirectories::Home().empty());
}

}  // namespace
