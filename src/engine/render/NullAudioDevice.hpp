#pragma once

#include "engine/render/AudioDevice.hpp"

namespace engine {

// Plays nothing: the engine's device until a front-end plugs in a real one.
class NullAudioDevice : public AudioDevice {
  public:
    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    void SetLoop(Voice, bool) override {}

  private:
    Voice next_ = 0;
};

}  // namespace engine
