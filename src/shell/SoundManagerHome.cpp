/*
 * Plays the short effects and the background music of the home-side screens on three audio sources
 * that are set from outside. Effects go through Effect, apart from the kick, and the stored sound
 * setting is read again at each call, so a change counts from the next sound on. The static calls
 * find the manager through `instance`, which Awake sets and OnDestroy clears; outside that span
 * they do nothing. Start sets the volumes, stops the sources if sound is off, and otherwise gets
 * silent music going.
 */
#include "shell/SoundManagerHome.hpp"

#include <utility>

#include "engine/Prefs.hpp"
#include "engine/render/AudioSource.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/SoundLevels.hpp"
#include "shell/SoundEffects.hpp"

namespace shell {

void SoundManagerHome::LoadHomeClips() {
    static constexpr std::pair<Clip, const char*> kNames[] = {
        {&SoundManagerHome::punch, "punch"},
        {&SoundManagerHome::punch2, "punch2"},
        {&SoundManagerHome::settings, "settings"},
        {&SoundManagerHome::button_tap, "button_tap"},
        {&SoundManagerHome::button_tapReturn, "button_tapReturn"},
        {&SoundManagerHome::button_buy, "button_buy"},
        {&SoundManagerHome::error, "error"},
        {&SoundManagerHome::equipar, "equipar"},
        {&SoundManagerHome::popUp, "popUp"},
        {&SoundManagerHome::kick, "kick"},
        {&SoundManagerHome::hit, "hit"},
        {&SoundManagerHome::palanca, "palanca"},
        {&SoundManagerHome::ruletas, "ruletas"},
        {&SoundManagerHome::win, "win"},
    };
    // A name SoundEffects does not know leaves its field null, and Effect and Kick then skip that
    // sound.
    for (const auto& [field, name] : kNames) {
        this->*field = SoundEffects::Get(name);
    }
}

bool SoundManagerHome::CanPlaySound() {
    return engine::Prefs::GetInt(profile::PrefsKeys::kConfigSonido) > 0;
}

void SoundManagerHome::Effect(Clip clip, engine::AudioSource* source) {
    if (!CanPlaySound()) {
        return;
    }
    // This comes before the clip and source are checked, so an effect whose clip is missing still
    // ends the looping.
    if (src_bg != nullptr) {
        src_bg->SetLoop(false);
    }
    if (source != nullptr && this->*clip != nullptr) {
        source->PlayOneShot(this->*clip);
    }
}

void SoundManagerHome::ButtonTap() {
    Effect(&SoundManagerHome::button_tap, src);
}

void SoundManagerHome::ButtonTapReturn() {
    Effect(&SoundManagerHome::button_tapReturn, src);
}

void SoundManagerHome::ButtonBuy() {
    Effect(&SoundManagerHome::button_buy, src);
}

void SoundManagerHome::ErrorSound() {
    Effect(&SoundManagerHome::error, src);
}

void SoundManagerHome::EquiparSound() {
    Effect(&SoundManagerHome::equipar, src);
}

void SoundManagerHome::PopUpSound() {
    Effect(&SoundManagerHome::popUp, src);
}

void SoundManagerHome::Settings() {
    Effect(&SoundManagerHome::settings, src);
}

void SoundManagerHome::Punch() {
    Effect(&SoundManagerHome::punch, src);
}

void SoundManagerHome::Punch2() {
    Effect(&SoundManagerHome::punch2, src);
}

void SoundManagerHome::Hit() {
    Effect(&SoundManagerHome::hit, src);
}

void SoundManagerHome::Palanca() {
    if (instance != nullptr) {
        instance->Effect(&SoundManagerHome::palanca, instance->src);
    }
}

// The reels have a source of their own, so stopping them leaves the effects on `src` alone.
void SoundManagerHome::Ruletas() {
    if (instance != nullptr) {
        instance->Effect(&SoundManagerHome::ruletas, instance->ruletasAudioSource);
    }
}

// The sound setting is not consulted, so the reels can still be stopped after sound has been
// switched off.
void SoundManagerHome::RuletasStop() {
    if (instance != nullptr && instance->ruletasAudioSource != nullptr) {
        instance->ruletasAudioSource->Stop();
    }
}

// This does not go through Effect, so the music's loop flag stays as it was.
void SoundManagerHome::Kick() {
    if (instance != nullptr && CanPlaySound() && instance->src != nullptr &&
        instance->kick != nullptr) {
        instance->src->PlayOneShot(instance->kick);
    }
}

void SoundManagerHome::Win() {
    if (instance != nullptr) {
        instance->Effect(&SoundManagerHome::win, instance->src);
    }
}

void SoundManagerHome::StartRule() {
    if (CanPlaySound()) {
        return;
    }
    for (engine::AudioSource* source : {src, src_bg}) {
        if (source != nullptr) {
            source->Stop();
        }
    }
}

// Unlike Start, this calls Play even if the music is already playing, and it leaves the loop flag
// alone.
void SoundManagerHome::DoStart() {
    StartRule();
    if (CanPlaySound() && src_bg != nullptr) {
        src_bg->Play();
    }
}

void SoundManagerHome::ApplyVolumes() {
    for (engine::AudioSource* source : {src, ruletasAudioSource}) {
        if (source != nullptr) {
            source->SetVolume(profile::SoundLevels::Effects());
        }
    }
    if (src_bg != nullptr) {
        src_bg->SetVolume(profile::SoundLevels::Music());
    }
}

void SoundManagerHome::Awake() {
    instance = this;
}

void SoundManagerHome::Start() {
    ApplyVolumes();
    StartRule();
    // Music still playing from an earlier screen is not restarted. Looping, which effects turn
    // off, comes back only once the music has stopped.
    if (CanPlaySound() && src_bg != nullptr && !src_bg->isPlaying()) {
        src_bg->SetLoop(true);
        src_bg->Play();
    }
}

void SoundManagerHome::OnDestroy() {
    // Another manager's Awake may already have replaced `instance`; clearing it then would mute
    // the static calls for the new one.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace shell
