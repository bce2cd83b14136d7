/*
 * Prefs is reached through static calls, but its store belongs to the running Engine, so every
 * test builds an engine before it touches a key.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

namespace {

using engine::Prefs;

TEST(PrefsTest, MissingKeysReadAsDefaultsAndWritesAreVisibleAtOnce) {
    engine::Engine engine;
    EXPECT_EQ(Prefs::GetInt("cash"), 0);
    EXPECT_EQ(Prefs::GetString("user_name"), "");
    EXPECT_FALSE(Prefs::HasKey("cash"));
    Prefs::SetInt("cash", -5);
    Prefs::SetString("user_name", "Zoë");
    EXPECT_EQ(Prefs::GetInt("cash"), -5);
    EXPECT_EQ(Prefs::GetString("user_name"), "Zoë");
    EXPECT_TRUE(Prefs::HasKey("cash"));
    EXPECT_TRUE(Prefs::HasKey("user_name"));
}

TEST(PrefsTest, EachEngineStartsFromAFreshStore) {
    {
        engine::Engine engine;
        Prefs::SetInt("cash", 10);
    }
    // The block above has ended the first engine, so the two never overlap.
    engine::Engine engine;
    EXPECT_FALSE(Prefs::HasKey("cash"));
}

}  // namespace
