#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/render/AudioClip.hpp"

namespace engine {
class AudioSource;
}

namespace match {

// The match's sound effects, reached through `instance`. Each plays its clip once through the
// source when the clip is there; a missing clip or source stays silent.
class SoundManager : public engine::Component {
  public:
    static inline SoundManager* instance = nullptr;

    engine::AudioSource* source = nullptr;
    std::shared_ptr<const engine::AudioClip> kick;
    std::shared_ptr<const engine::AudioClip> goal;
    std::shared_ptr<const engine::AudioClip> clock;
    std::shared_ptr<const engine::AudioClip> referee;

    void Kick() { PlayOnce(kick); }
    void Goal() { PlayOnce(goal); }
    void Clock() { PlayOnce(clock); }
    void Referee() { PlayOnce(referee); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace match
