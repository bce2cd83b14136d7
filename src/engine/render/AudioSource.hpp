#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/render/AudioClip.hpp"
#include "engine/render/AudioDevice.hpp"

namespace engine {

// A player of sounds on an object, through the engine's audio device. Its clip plays with Play
// (from the start, replacing what it played) and one-shots play over it; whether it is playing is
// told from the clip's length on real time, so a paused game does not stretch a sound. A source
// that is disabled or destroyed falls silent.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;

    void Play();
    // Plays a clip once over whatever the source plays, at a share of its volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0F);
    // Silences the clip and the one-shots.
    void Stop();
    // The clip (not the one-shots) is sounding.
    bool isPlaying() const;
    // The clip or a one-shot is sounding: what a listener hears from the source.
    bool isSounding() const;
    // Seconds into the clip's current pass.
    float time() const;

    bool loop() const { return loop_; }
    // Turned off while the clip plays, the clip ends at the end of its current pass.
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

  protected:
    void OnDisable() override;

  private:
    struct Voice {
        AudioDevice::Voice id = 0;
        float volumeScale = 1.0F;
        double endsAt = 0.0;
    };

    static constexpr double kNever = std::numeric_limits<double>::infinity();

    static double Now();
    float Loudness(float volumeScale) const;
    // Drops the voices that have ended by themselves.
    void Forget(std::vector<Voice>& voices) const;
    void PushLoudness();

    float volume_ = 1.0F;
    bool loop_ = false;
    bool mute_ = false;
    Voice main_;
    double startedAt_ = 0.0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
