/*
 * Reads and writes the two volume settings in Prefs as percentages and hands them out as
 * fractions, 50 becoming 0.5.
 */
#include "profile/SoundLevels.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"

namespace profile {

namespace {

int Percent(const char* key) {
    if (!engine::Prefs::HasKey(key)) {
        return SoundLevels::kFull;
    }
    // Clamped on reading as well as on writing, since the stored number may come from elsewhere:
    // 140 reads as 100.
    return std::clamp(engine::Prefs::GetInt(key), 0, SoundLevels::kFull);
}

}  // namespace

int SoundLevels::MusicPercent() {
    return Percent(kMusicKey);
}

int SoundLevels::EffectsPercent() {
    return Percent(kEffectsKey);
}

float SoundLevels::Music() {
    // The cast comes before the division, which would otherwise drop the fraction.
    return static_cast<float>(MusicPercent()) / kFull;
}

float SoundLevels::Effects() {
    return static_cast<float>(EffectsPercent()) / kFull;
}

void SoundLevels::SetMusic(int percent) {
    engine::Prefs::SetInt(kMusicKey, std::clamp(percent, 0, kFull));
}

void SoundLevels::SetEffects(int percent) {
    engine::Prefs::SetInt(kEffectsKey, std::clamp(percent, 0, kFull));
}

}  // namespace profile
