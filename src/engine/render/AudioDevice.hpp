#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/AudioClip.hpp"

namespace engine {

// Where the audio sources' sounds go: the speakers through the front-end's mixer, or nowhere
// (headless runs, tests). A voice is one clip playing; it ends by itself at the clip's end unless
// it loops. The device holds the clip for as long as the voice plays.
class AudioDevice {
  public:
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    // Returns a voice that is never 0.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    // Stopping a voice that has ended does nothing.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // A voice that stops looping ends at the end of its current pass.
    virtual void SetLoop(Voice voice, bool loop) = 0;
};

}  // namespace engine
