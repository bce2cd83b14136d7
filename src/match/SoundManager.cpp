/*
 * Turns static calls from the match into playback on the current instance's two audio sources.
 * Each named call passes a pointer to its clip field to Effect or Jingle, which test the
 * conditions for playing, get the clip through Loaded and start it. The sound setting is read
 * again at every call, while the volumes are set once in Start. Awake must have run before a call
 * can be heard.
 */
#include "match/SoundManager.hpp"

#include "engine/Prefs.hpp"
#include "engine/render/AudioSource.hpp"
#include "match/GameManager.hpp"
#include "profile/PrefsKeys.hpp"
#include "profile/SoundLevels.hpp"
#include "shell/SoundEffects.hpp"

namespace match {

// Loaded finds a clip's name only through this table, so a new clip field needs an entry here or
// it stays null and silent.
std::span<const std::pair<SoundManager::Clip, const char*>> SoundManager::ClipNames() {
    static constexpr std::pair<Clip, const char*> kNames[] = {
        {&SoundManager::goal, "goal"},
        {&SoundManager::referee, "referee"},
        {&SoundManager::win, "win"},
        {&SoundManager::kick, "kick"},
        {&SoundManager::lose, "lose"},
        {&SoundManager::tie, "tie"},
        {&SoundManager::chuteFuerte, "chuteFuerte"},
        {&SoundManager::push, "push"},
        {&SoundManager::sprint, "sprint"},
        {&SoundManager::muro, "muro"},
        {&SoundManager::teletransporte, "teletransporte"},
        {&SoundManager::iman, "iman"},
        {&SoundManager::imanPorteria, "imanPorteria"},
        {&SoundManager::clock, "clock"},
    };
    return kNames;
}

void SoundManager::LoadGameClips() {
    for (const auto& [field, name] : ClipNames()) {
        this->*field = shell::SoundEffects::Get(name);
    }
}

// Returns a reference to the field itself, so a clip made here is kept for later calls. A field
// still null after the lookup is tried again next time.
const std::shared_ptr<const engine::AudioClip>& SoundManager::Loaded(Clip clip) {
    auto& sound = this->*clip;
    if (sound == nullptr) {
        for (const auto& [field, name] : ClipNames()) {
            if (field == clip) {
                sound = shell::SoundEffects::Get(name);
            }
        }
    }
    return sound;
}

void SoundManager::Kick() {
    Effect(&SoundManager::kick, false);
}

void SoundManager::ChuteFuerte() {
    Effect(&SoundManager::chuteFuerte, false);
}

void SoundManager::Push() {
    Effect(&SoundManager::push, false);
}

void SoundManager::Sprint() {
    Effect(&SoundManager::sprint, false);
}

void SoundManager::Muro() {
    Effect(&SoundManager::muro, false);
}

void SoundManager::Teletransporte() {
    Effect(&SoundManager::teletransporte, false);
}

void SoundManager::Iman() {
    Effect(&SoundManager::iman, false);
}

void SoundManager::ImanPorteria() {
    Effect(&SoundManager::imanPorteria, false);
}

// Goal, referee and clock pass true, so a pause does not mute them.
void SoundManager::Goal() {
    Effect(&SoundManager::goal, true);
}

void SoundManager::Referee() {
    Effect(&SoundManager::referee, true);
}

void SoundManager::Clock() {
    Effect(&SoundManager::clock, true);
}

void SoundManager::Win() {
    Jingle(&SoundManager::win, true);
}

void SoundManager::Lose() {
    Jingle(&SoundManager::lose, false);
}

void SoundManager::Tie() {
    Jingle(&SoundManager::tie, false);
}

bool SoundManager::CanPlaySound() {
    return engine::Prefs::GetInt(profile::PrefsKeys::kConfigSonido) > 0;
}

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::Start() {
    // The effects and the jingles at the loudness the settings give the effects and the music.
    if (src != nullptr) {
        src->SetVolume(profile::SoundLevels::Effects());
    }
    if (src_bg != nullptr) {
        src_bg->SetVolume(profile::SoundLevels::Music());
    }
    // Sound switched off in the settings silences whatever the scene started with.
    if (!CanPlaySound()) {
        // Later sounds are stopped by the checks in Effect and Jingle; this covers only what is
        // already playing.
        for (engine::AudioSource* source : {src, src_bg}) {
            if (source != nullptr) {
                source->Stop();
            }
        }
    }
}

void SoundManager::OnDestroy() {
    // If another manager has registered itself in the meantime, its registration must survive the
    // end of this one.
    if (instance == this) {
        instance = nullptr;
    }
}

// Without a GameManager the match counts as running, so effects still play.
bool SoundManager::Paused() {
    return GameManager::instance != nullptr && GameManager::instance->gamePaused;
}

// The instance test comes first because the code below dereferences it.
void SoundManager::Effect(Clip clip, bool evenWhenPaused) {
    if (instance == nullptr || !CanPlaySound() || (!evenWhenPaused && Paused())) {
        return;
    }
    const auto& sound = instance->Loaded(clip);
    if (instance->src != nullptr && sound != nullptr) {
        instance->src->PlayOneShot(sound);
    }
}

// Jingles have no pause test, so a result is heard even when the match is paused.
void SoundManager::Jingle(Clip clip, bool loop) {
    if (instance == nullptr || !CanPlaySound() || instance->src_bg == nullptr) {
        return;
    }
    engine::AudioSource& source = *instance->src_bg;
    // The clip and the loop flag are both set before Play, so a looping win leaves no loop behind
    // for a later lose or tie.
    source.clip = instance->Loaded(clip);
    source.SetLoop(loop);
    if (source.clip != nullptr) {
        source.Play();
    }
}

}  // namespace match
