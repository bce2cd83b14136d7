/*
 * Keeps the player's control choices in Prefs and maps pressed keys back to the default names the
 * game reads. Key falls back to the default when nothing is stored, and Bind and Translate both
 * build on it. Each setter that stores a value also raises the shared atomic counter behind
 * revision.
 */
#include "engine/ControlSettings.hpp"

#include <algorithm>
#include <atomic>

#include "engine/Prefs.hpp"

namespace engine {

namespace {

constexpr const char* kFullscreenKey = "pantallaCompleta";
constexpr const char* kDeadZoneKey = "zonaMuertaMando";

std::atomic<std::uint64_t> changes{0};

struct ActionKeys {
    const char* defaultKey;
    const char* name;
    const char* prefKey;
};

// The enum value is the index, so the rows must stay in the order of Action.
const ActionKeys& Of(ControlSettings::Action action) {
    static constexpr ActionKeys kKeys[] = {
        {"W", "Up", "teclaArriba"},
        {"S", "Down", "teclaAbajo"},
        {"A", "Left", "teclaIzquierda"},
        {"D", "Right", "teclaDerecha"},
        {"Space", "Shoot", "teclaDisparo"},
        {"Q", "Skill", "teclaHabilidad"},
        {"E", "SecondSkill", "teclaSegundaHabilidad"},
    };
    return kKeys[static_cast<std::size_t>(action)];
}

}  // namespace

const char* ControlSettings::DefaultKey(Action action) {
    return Of(action).defaultKey;
}

const char* ControlSettings::Name(Action action) {
    return Of(action).name;
}

const char* ControlSettings::PrefKey(Action action) {
    return Of(action).prefKey;
}

std::string ControlSettings::Key(Action action) {
    const std::string stored = Prefs::GetString(PrefKey(action));
    return stored.empty() ? DefaultKey(action) : stored;
}

bool ControlSettings::Bindable(const std::string& key) {
    return !key.empty() && key != "Escape" && key != "F11";
}

void ControlSettings::Bind(Action action, const std::string& key) {
    if (!Bindable(key)) {
        return;
    }
    // Read before anything is written, since the swap hands this key on. With the defaults,
    // binding Shoot to "W" gives Up "Space", so no two actions end up sharing a key.
    const std::string old = Key(action);
    for (const Action other : kActions) {
        if (other != action && Key(other) == key) {
            Prefs::SetString(PrefKey(other), old);
        }
    }
    Prefs::SetString(PrefKey(action), key);
    ++changes;
}

std::optional<std::string> ControlSettings::Translate(const std::string& pressed) {
    bool movedAway = false;
    for (const Action action : kActions) {
        if (Key(action) == pressed) {
            return std::string(DefaultKey(action));
        }
        // Only noted here, because a later action may hold the key. With Up and Down swapped, "W"
        // is Up's abandoned default, yet Down's turn still translates it to "S". If Up simply
        // moves to "I", "W" finds no holder and gives nothing.
        movedAway = movedAway || pressed == DefaultKey(action);
    }
    if (movedAway) {
        return std::nullopt;
    }
    return pressed;
}

std::optional<bool> ControlSettings::Fullscreen() {
    if (!Prefs::HasKey(kFullscreenKey)) {
        return std::nullopt;
    }
    return Prefs::GetInt(kFullscreenKey) > 0;
}

void ControlSettings::SetFullscreen(bool fullscreen) {
    Prefs::SetInt(kFullscreenKey, fullscreen ? 1 : 0);
    ++changes;
}

int ControlSettings::DeadZonePercent() {
    if (!Prefs::HasKey(kDeadZoneKey)) {
        // Adding a half makes the cast round to the nearest: 0.2 becomes 20.5, cut to 20.
        return static_cast<int>(kDefaultDeadZone * 100.0F + 0.5F);
    }
    // Clamped on reading too, so a stored 80 counts as 50.
    return std::clamp(Prefs::GetInt(kDeadZoneKey), kDeadZoneMinPercent, kDeadZoneMaxPercent);
}

float ControlSettings::DeadZone() {
    return static_cast<float>(DeadZonePercent()) / 100.0F;
}

void ControlSettings::SetDeadZonePercent(int percent) {
    Prefs::SetInt(kDeadZoneKey, std::clamp(percent, kDeadZoneMinPercent, kDeadZoneMaxPercent));
    ++changes;
}

std::uint64_t ControlSettings::revision() {
    return changes.load();
}

}  // namespace engine
