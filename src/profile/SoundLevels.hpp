#pragma once

namespace profile {

// The loudness of the music and of the effects, each 0 to 100 in the saved game (missing is
// full), set in the settings panel apart from the sound switch, which silences both.
class SoundLevels {
  public:
    static constexpr const char* kMusicKey = "volumenMusica";
    static constexpr const char* kEffectsKey = "volumenEfectos";
    static constexpr int kFull = 100;

    SoundLevels() = delete;

    // 0 to 1, for an audio source.
    static float Music();
    static float Effects();
    // Stored clamped to 0 to 100.
    static void SetMusic(int percent);
    static void SetEffects(int percent);
    static int MusicPercent();
    static int EffectsPercent();
};

}  // namespace profile
