/*
 * Starts voices on the audio device and records when each will end on the real-time clock, since
 * the device is never asked whether a voice still sounds. The clip has one main voice, where id 0
 * means none; one-shots are kept in a list that is pruned as they end.
 */
#include "engine/render/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"

namespace engine {

namespace {

AudioDevice& Device() {
    return Engine::Current().audio();
}

bool Audible(const std::shared_ptr<const AudioClip>& clip) {
    return clip != nullptr && !clip->samples.empty();
}

}  // namespace

double AudioSource::Now() {
    return Engine::Current().clock().realTime();
}

float AudioSource::Loudness(float volumeScale) const {
    // Muting plays at zero loudness rather than stopping, so a sound unmuted midway is heard from
    // where it has got to.
    return mute_ ? 0.0F : volume_ * volumeScale;
}

void AudioSource::Forget(std::vector<Voice>& voices) const {
    const double now = Now();
    std::erase_if(voices, [now](const Voice& voice) { return voice.endsAt <= now; });
}

void AudioSource::Play() {
    // The old voice is stopped first, even when the new clip turns out to be missing or empty.
    if (main_.id != 0) {
        Device().Stop(main_.id);
        main_ = {};
    }
    if (!Audible(clip)) {
        return;
    }
    startedAt_ = Now();
    main_.id = Device().Start(clip, Loudness(1.0F), loop_);
    main_.endsAt = loop_ ? kNever : startedAt_ + clip->length();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!Audible(oneShot)) {
        return;
    }
    Forget(oneShots_);
    // The length must be read before the clip is moved into Start.
    const double endsAt = Now() + oneShot->length();
    const AudioDevice::Voice id = Device().Start(std::move(oneShot), Loudness(volumeScale), false);
    // The scale is stored without the source's volume, so PushLoudness can recompute the product
    // later.
    oneShots_.push_back(Voice{id, volumeScale, endsAt});
}

void AudioSource::Stop() {
    if (main_.id != 0) {
        Device().Stop(main_.id);
        main_ = {};
    }
    for (const Voice& voice : oneShots_) {
        Device().Stop(voice.id);
    }
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return main_.id != 0 && Now() < main_.endsAt;
}

bool AudioSource::isSounding() const {
    const double now = Now();
    return isPlaying() || std::any_of(oneShots_.begin(), oneShots_.end(),
                                      [now](const Voice& voice) { return now < voice.endsAt; });
}

float AudioSource::time() const {
    if (!isPlaying() || clip == nullptr) {
        return 0.0F;
    }
    // The remainder gives the place in the current pass: 5 seconds into a looping 2-second clip is
    // 1.
    return static_cast<float>(std::fmod(Now() - startedAt_, static_cast<double>(clip->length())));
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) {
        return;
    }
    loop_ = loop;
    if (!isPlaying()) {
        return;
    }
    Device().SetLoop(main_.id, loop_);
    if (loop_) {
        main_.endsAt = kNever;
    } else {
        const double length = clip->length();
        // Rounds up to the end of the current pass: a 2-second clip started at 10 and unlooped at
        // 15 is in pass 3, so it ends at 16.
        const double passes = std::floor((Now() - startedAt_) / length) + 1.0;
        main_.endsAt = startedAt_ + passes * length;
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    PushLoudness();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PushLoudness();
}

// Reapplies volume and mute to what still sounds, after dropping one-shots that have ended.
void AudioSource::PushLoudness() {
    if (isPlaying()) {
        Device().SetVolume(main_.id, Loudness(1.0F));
    }
    Forget(oneShots_);
    for (const Voice& voice : oneShots_) {
        Device().SetVolume(voice.id, Loudness(voice.volumeScale));
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
