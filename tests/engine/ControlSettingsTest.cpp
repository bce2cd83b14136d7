/*
 * Checks that player preferences for keys, dead zone, fullscreen and interface scale are validated
 * and reported as set. Each test creates an Engine first and then works through static calls, so
 * the settings are shared state. The expectations hold only if a test starts from the defaults: a
 * Shoot key left on K by one test would break the swap checked in the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ControlSettings.hpp"
#include "engine/DisplaySettings.hpp"
#include "engine/Engine.hpp"
#include "engine/InputState.hpp"
#include "engine/KeyboardSteering.hpp"
#include "engine/Prefs.hpp"

namespace {

using engine::ControlSettings;
using Action = engine::ControlSettings::Action;

TEST(ControlSettingsTest, UntouchedKeysAreTheDefaultsAndPassThrough) {
    engine::Engine engine;
    EXPECT_EQ(ControlSettings::Key(Action::Shoot), "Space");
    EXPECT_EQ(ControlSettings::Key(Action::SecondSkill), "E");
    for (const std::string key : {"Space", "W", "Q", "Left", "Escape", "K"}) {
        EXPECT_EQ(ControlSettings::Translate(key), key) << key;
    }
}

TEST(ControlSettingsTest, ARemappedKeyStandsForItsActionAndTheOldKeyGoesQuiet) {
    engine::Engine engine;
    ControlSettings::Bind(Action::Shoot, "K");
    // An action is named by its default key, so K, now bound to Shoot, reads as Space. An empty
    // optional means the press counts for nothing, unlike Q, which passes through unchanged.
    const struct {
        const char* pressed;
        std::optional<std::string> counted;
    } cases[] = {{"K", "Space"}, {"Space", std::nullopt}, {"Q", "Q"}, {"Up", "Up"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ControlSettings::Translate(c.pressed), c.counted) << c.pressed;
    }
    // Through the keyboard's steering, as the window and the driver press keys.
    engine::InputState input;
    // The raw key is still recorded although its translation is empty. Space stays held here, so
    // the later GetKey success can only come from K.
    engine::KeyboardSteering::Press(input, "Space", true);
    EXPECT_FALSE(input.GetKey("Space"));
    EXPECT_EQ(input.physicalKeyDown(), "Space");
    engine::KeyboardSteering::Press(input, "K", true);
    EXPECT_TRUE(input.GetKey("Space"));
    EXPECT_TRUE(engine::KeyboardSteering::SecondFinger(input));
}

TEST(ControlSettingsTest, AKeyTakenFromAnotherActionIsSwappedAndReservedKeysAreRefused) {
    engine::Engine engine;
    // Shoot held Space, so it receives Skill's former Q and neither action is left without a key.
    ControlSettings::Bind(Action::Skill, "Space");
    EXPECT_EQ(ControlSettings::Key(Action::Skill), "Space");
    EXPECT_EQ(ControlSettings::Key(Action::Shoot), "Q");
    EXPECT_EQ(ControlSettings::Translate("Space"), "Q");
    EXPECT_EQ(ControlSettings::Translate("Q"), "Space");
    for (const std::string key : {"Escape", "F11", ""}) {
        ControlSettings::Bind(Action::Up, key);
        EXPECT_EQ(ControlSettings::Key(Action::Up), "W") << key;
    }
}

TEST(ControlSettingsTest, TheDeadZoneStaysWithinItsRangeAndFullscreenIsUnsetUntilChosen) {
    engine::Engine engine;
    EXPECT_FLOAT_EQ(ControlSettings::DeadZone(), 0.2F);
    EXPECT_EQ(ControlSettings::Fullscreen(), std::nullopt);
    // Taken before the three setters, so the last check proves a rise over all of them together,
    // not for each one.
    const auto before = ControlSettings::revision();
    // Out-of-range values are clamped to 5 through 50 rather than refused: 90 becomes 50 and -3
    // becomes 5.
    ControlSettings::SetDeadZonePercent(90);
    EXPECT_EQ(ControlSettings::DeadZonePercent(), 50);
    ControlSettings::SetDeadZonePercent(-3);
    EXPECT_EQ(ControlSettings::DeadZonePercent(), 5);
    ControlSettings::SetFullscreen(true);
    EXPECT_EQ(ControlSettings::Fullscreen(), true);
    EXPECT_GT(ControlSettings::revision(), before);
}

// A saved game edited by hand, or from another version, may hold any scale: only the three on
// offer are read, and only they can be chosen.
TEST(ControlSettingsTest, OnlyTheOfferedInterfaceScalesAreReadOrKept) {
    engine::Engine engine;
    EXPECT_EQ(engine::DisplaySettings::InterfaceScalePercent(), 100);
    EXPECT_FALSE(engine::DisplaySettings::ColourBlind());
    const struct {
        int stored;
        int read;
    } stored[] = {{125, 125}, {150, 150}, {130, 100}, {0, 100}, {-150, 100}, {1500, 100}};
    // Writing to Prefs directly bypasses the setter's check, so the reader is tested alone. 130
    // falls back to 100, not to the nearer 125.
    for (const auto& c : stored) {
        engine::Prefs::SetInt("escalaInterfaz", c.stored);
        EXPECT_EQ(engine::DisplaySettings::InterfaceScalePercent(), c.read) << c.stored;
    }
    engine::DisplaySettings::SetInterfaceScalePercent(150);
    EXPECT_FLOAT_EQ(engine::DisplaySettings::InterfaceScale(), 1.5F);
    // A refused choice keeps the previous 150, whereas a bad stored value reads as 100.
    engine::DisplaySettings::SetInterfaceScalePercent(175);
    EXPECT_EQ(engine::DisplaySettings::InterfaceScalePercent(), 150);
}

}  // namespace
