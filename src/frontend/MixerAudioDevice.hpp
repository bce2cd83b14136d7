#pragma once

#include <SDL_stdinc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/AudioDevice.hpp"

struct Mix_Chunk;

namespace frontend {

// The speakers, through SDL_mixer: each voice plays on a mixer channel of its own; a clip is
// converted once to the mixer's 16-bit stereo and kept while the clip lives.
class MixerAudioDevice : public engine::AudioDevice {
  public:
    // Opens the default sound output; throws std::runtime_error when there is none, or no
    // SDL_mixer.
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    Voice Start(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;

    bool IsPlaying(Voice voice) const;
    // Once a frame: lets go of the clips of voices that have ended, and carries on a voice that
    // was told to loop after it had started as a single pass.
    void Update();

    // Mono samples from -1 to 1 as the mixer plays them: 16-bit, the same on both sides.
    static std::vector<Sint16> ToPcm(const std::vector<float>& samples);

  private:
    struct Sound {
        std::weak_ptr<const engine::AudioClip> clip;
        std::vector<Sint16> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        Voice voice = 0;
        std::shared_ptr<const engine::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        Uint64 startedAt = 0;
        bool loop = false;
        // Started as a single pass: looping was asked for later and starts at its end.
        bool loopsOnRestart = false;
    };

    // SDL_mixer's functions, found when the first device opens.
    struct Mixer;

    Mix_Chunk* ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip);
    // The channel a live voice plays on, or -1.
    int ChannelOf(Voice voice) const;

    const Mixer& mix_;
    std::unordered_map<const engine::AudioClip*, Sound> sounds_;
    std::vector<Channel> channels_;
    Voice next_ = 0;
};

}  // namespace frontend
