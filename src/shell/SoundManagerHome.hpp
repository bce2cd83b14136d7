#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/render/AudioClip.hpp"

namespace engine {
class AudioSource;
}

namespace shell {

// The sounds of the screens around the matches (taps, purchases, equipping, pop-ups, the slot
// machine), played through the scene's SoundManagerHome (`instance`): effects on `src`, the
// reels on `ruletasAudioSource`, the background music on `src_bg`. Nothing plays while the
// stored sound setting is off, and every effect lets the music end at the end of its pass.
// A missing clip, source or manager stays silent. The music source is the persistent
// "MusicaPrincipal"'s: it plays on from one home-side screen to the next, and a screen that
// finds it silent with the sound on starts it again.
class SoundManagerHome : public engine::Component {
  public:
    static inline SoundManagerHome* instance = nullptr;

    std::shared_ptr<const engine::AudioClip> punch;
    std::shared_ptr<const engine::AudioClip> punch2;
    std::shared_ptr<const engine::AudioClip> settings;
    std::shared_ptr<const engine::AudioClip> button_tap;
    std::shared_ptr<const engine::AudioClip> button_tapReturn;
    std::shared_ptr<const engine::AudioClip> button_buy;
    std::shared_ptr<const engine::AudioClip> error;
    std::shared_ptr<const engine::AudioClip> equipar;
    std::shared_ptr<const engine::AudioClip> popUp;
    std::shared_ptr<const engine::AudioClip> kick;
    std::shared_ptr<const engine::AudioClip> hit;
    std::shared_ptr<const engine::AudioClip> palanca;
    std::shared_ptr<const engine::AudioClip> ruletas;
    std::shared_ptr<const engine::AudioClip> win;
    engine::AudioSource* src_bg = nullptr;
    engine::AudioSource* src = nullptr;
    engine::AudioSource* ruletasAudioSource = nullptr;

    // Every clip from the game's synthesized effects.
    void LoadHomeClips();

    void ButtonTap();
    void ButtonTapReturn();
    void ButtonBuy();
    void ErrorSound();
    void EquiparSound();
    void PopUpSound();
    void Settings();
    void Punch();
    void Punch2();
    void Hit();
    // The slot machine's lever and reels, on the scene's manager.
    static void Palanca();
    static void Ruletas();
    static void RuletasStop();
    static void Kick();
    // The slot machine's win: the victory jingle once, on the effects source.
    static void Win();
    // The start rule, then the background music when sound is on.
    void DoStart();
    // The music and effects at the loudness the settings store.
    void ApplyVolumes();

    // The stored "configSonido" is above 0.
    static bool CanPlaySound();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    using Clip = std::shared_ptr<const engine::AudioClip> SoundManagerHome::*;

    // Plays the clip once on `source` and turns the music's looping off.
    void Effect(Clip clip, engine::AudioSource* source);
    // Sound off: both sources fall silent.
    void StartRule();
};

}  // namespace shell
