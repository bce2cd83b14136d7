/*
 * Plays clips through SDL_mixer and lets callers refer to a sound by a voice number instead of a
 * channel. Start takes a free channel and records the voice in channels_, whose index is the
 * mixer's channel number; the other calls look the voice up there. Converted samples stay cached
 * in sounds_ while their clip lives. Update has to run regularly: it restarts passes that should
 * loop, clears finished channels and frees samples no longer needed.
 */
#include "frontend/MixerAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "frontend/SdlError.hpp"

namespace frontend {

namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() {
    // SDL converts to whatever the sound card wants; the chunks stay in this one format.
    if (Mix_OpenAudioDevice(engine::AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) !=
        0) {
        throw SdlError("cannot open the sound output");
    }
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback has to end before the samples it reads are freed.
    Mix_HaltChannel(-1);
    for (auto& [clip, sound] : sounds_) {
        Mix_FreeChunk(sound.chunk);
    }
    Mix_CloseAudio();
}

std::vector<Sint16> MixerAudioDevice::ToPcm(const std::vector<float>& samples) {
    std::vector<Sint16> pcm;
    pcm.reserve(samples.size() * 2);
    // Each mono sample goes to both left and right: 0.5 becomes 16384 twice.
    for (float s : samples) {
        const auto value = static_cast<Sint16>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
        pcm.push_back(value);
        pcm.push_back(value);
    }
    return pcm;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    Sound& sound = sounds_[clip.get()];
    // The map is keyed by address, which a new clip may get after an old one died, so ownership is
    // compared as well.
    const bool same = !sound.clip.owner_before(clip) && !clip.owner_before(sound.clip) &&
                      !sound.clip.expired() && sound.chunk != nullptr;
    if (!same) {
        if (sound.chunk != nullptr) {
            // The chunk plays straight from pcm without a copy, so it goes before pcm is replaced.
            Mix_FreeChunk(sound.chunk);
        }
        sound.clip = clip;
        sound.pcm = ToPcm(clip->samples);
        sound.chunk =
            sound.pcm.empty()
                ? nullptr
                : Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.pcm.data()),
                                    static_cast<Uint32>(sound.pcm.size() * sizeof(Sint16)));
    }
    return sound.chunk;
}

engine::AudioDevice::Voice MixerAudioDevice::Start(std::shared_ptr<const engine::AudioClip> clip,
                                                   float volume, bool loop) {
    Update();
    // A number is handed out even when nothing can be played; such a voice simply counts as not
    // playing.
    const Voice voice = ++next_;
    Mix_Chunk* chunk = clip != nullptr ? ChunkFor(clip) : nullptr;
    if (chunk == nullptr) {
        return voice;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        channels_.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return voice;
    }
    // Volume belongs to the channel and outlasts the sound, so it is set at each start.
    Mix_Volume(channel, MixerVolume(volume));
    channels_[static_cast<std::size_t>(channel)] =
        Channel{voice, std::move(clip), chunk, SDL_GetTicks64(), loop, false};
    return voice;
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    if (voice == 0) {
        return -1;
    }
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        const int channel = static_cast<int>(i);
        // A pass that has ended but waits for Update to restart it still counts as playing. The
        // chunk check rejects a channel that now holds a different chunk.
        if (c.voice == voice && (Mix_Playing(channel) != 0 || c.loopsOnRestart) &&
            (Mix_GetChunk(channel) == c.chunk)) {
            return channel;
        }
    }
    return -1;
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

void MixerAudioDevice::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)] = Channel{};
    }
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerAudioDevice::SetLoop(Voice voice, bool loop) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (c.loop == loop) {
        return;
    }
    c.loop = loop;
    // At least 1, as the modulo below would otherwise divide by zero for a very short clip.
    const Uint64 passMs = std::max<Uint64>(1, static_cast<Uint64>(c.clip->length() * 1000.0F));
    if (!loop) {
        // The mixer cannot change a channel's loop count: stop it where the pass ends.
        const Uint64 intoPass = (SDL_GetTicks64() - c.startedAt) % passMs;
        // With a pass of 2000 ms, begun 5300 ms ago, 1300 ms of the current pass are gone and the
        // channel stops in 700.
        Mix_ExpireChannel(channel, static_cast<int>(passMs - intoPass));
        c.loopsOnRestart = false;
    } else {
        // Either it was looping until told to stop at the end of its pass, or it is a single
        // pass that carries on once it ends.
        Mix_ExpireChannel(channel, -1);
        c.loopsOnRestart = true;
    }
}

void MixerAudioDevice::Update() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        const int channel = static_cast<int>(i);
        if (c.voice == 0 || Mix_Playing(channel) != 0) {
            continue;
        }
        // If the restart fails, the voice is cleared like a finished one.
        if (c.loopsOnRestart && c.loop && Mix_PlayChannel(channel, c.chunk, -1) == channel) {
            c.loopsOnRestart = false;
            c.startedAt = SDL_GetTicks64();
            continue;
        }
        // This also lets go of the clip, so the sweep below can find it expired.
        c = Channel{};
    }
    // A clip nobody holds any more has no voice left either.
    std::erase_if(sounds_, [](auto& item) {
        if (!item.second.clip.expired()) {
            return false;
        }
        if (item.second.chunk != nullptr) {
            Mix_FreeChunk(item.second.chunk);
        }
        return true;
    });
}

}  // namespace frontend
