#pragma once

#include <memory>
#include <span>
#include <utility>

#include "engine/Component.hpp"
#include "engine/render/AudioClip.hpp"

namespace engine {
class AudioSource;
}

namespace match {

// The match's sounds, played through the scene's one SoundManager (`instance`): effects on
// `src`, the result jingles on `src_bg`. Nothing plays while the stored sound setting is off, and
// the effects of play itself (kicks, skills) are also silent while the match is paused; a missing
// clip, source or manager stays silent.
class SoundManager : public engine::Component {
  public:
    static inline SoundManager* instance = nullptr;

    std::shared_ptr<const engine::AudioClip> goal;
    std::shared_ptr<const engine::AudioClip> referee;
    std::shared_ptr<const engine::AudioClip> win;
    std::shared_ptr<const engine::AudioClip> kick;
    std::shared_ptr<const engine::AudioClip> lose;
    std::shared_ptr<const engine::AudioClip> tie;
    std::shared_ptr<const engine::AudioClip> chuteFuerte;
    std::shared_ptr<const engine::AudioClip> push;
    std::shared_ptr<const engine::AudioClip> sprint;
    std::shared_ptr<const engine::AudioClip> muro;
    std::shared_ptr<const engine::AudioClip> teletransporte;
    std::shared_ptr<const engine::AudioClip> iman;
    std::shared_ptr<const engine::AudioClip> imanPorteria;
    std::shared_ptr<const engine::AudioClip> clock;
    engine::AudioSource* src = nullptr;
    engine::AudioSource* src_bg = nullptr;

    // Every clip from the game's synthesized effects. A clip still missing when it is to play is
    // made then, so a match with the sound off never spends the time synthesizing any.
    void LoadGameClips();

    // Sound on and the match not paused.
    static void Kick();
    static void ChuteFuerte();
    static void Push();
    static void Sprint();
    static void Muro();
    static void Teletransporte();
    static void Iman();
    static void ImanPorteria();
    // Sound on, whether paused or not.
    static void Goal();
    static void Referee();
    static void Clock();
    // The jingles replace whatever `src_bg` played; the win repeats until the source stops.
    static void Win();
    static void Lose();
    static void Tie();

    // The stored "configSonido" is above 0.
    static bool CanPlaySound();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    using Clip = std::shared_ptr<const engine::AudioClip> SoundManager::*;

    // The effects and jingles by field, with their names among the synthesized effects.
    static std::span<const std::pair<Clip, const char*>> ClipNames();
    // The clip of the field, made now when it is missing.
    const std::shared_ptr<const engine::AudioClip>& Loaded(Clip clip);
    static bool Paused();
    static void Effect(Clip clip, bool evenWhenPaused);
    static void Jingle(Clip clip, bool loop);
};

}  // namespace match
