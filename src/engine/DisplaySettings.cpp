/*
 * Keeps both picture choices as integers in Prefs and guards the scale on both sides:
 * SetInterfaceScalePercent ignores a percent that is not offered, and one found in the store reads
 * as the first offered. Saved goes through the same getters, so it hands on checked values instead
 * of the raw stored ones.
 */
#include "engine/DisplaySettings.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"

namespace engine {

namespace {

constexpr const char* kScaleKey = "escalaInterfaz";
constexpr const char* kColourBlindKey = "modoDaltonico";

bool Offered(int percent) {
    const auto& offered = DisplaySettings::kScalePercents;
    return std::find(offered.begin(), offered.end(), percent) != offered.end();
}

}  // namespace

int DisplaySettings::InterfaceScalePercent() {
    const int stored = Prefs::GetInt(kScaleKey);
    return Offered(stored) ? stored : kScalePercents.front();
}

float DisplaySettings::InterfaceScale() {
    return static_cast<float>(InterfaceScalePercent()) / 100.0F;
}

void DisplaySettings::SetInterfaceScalePercent(int percent) {
    if (Offered(percent)) {
        Prefs::SetInt(kScaleKey, percent);
    }
}

bool DisplaySettings::ColourBlind() {
    // Any positive number reads as on, though only 0 and 1 are written here.
    return Prefs::GetInt(kColourBlindKey) > 0;
}

void DisplaySettings::SetColourBlind(bool on) {
    Prefs::SetInt(kColourBlindKey, on ? 1 : 0);
}

std::map<std::string, std::int32_t> DisplaySettings::Saved() {
    return {{kScaleKey, InterfaceScalePercent()}, {kColourBlindKey, ColourBlind() ? 1 : 0}};
}

}  // namespace engine
