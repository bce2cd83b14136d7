/*
 * Plays the engine's clips through SDL_mixer, whose functions are looked up by name at run time.
 * Start turns a clip into a cached chunk, puts it on a free mixer channel and records the voice in
 * channels_, whose index is the mixer's channel number. The later calls find that channel again
 * through ChannelOf, which also tells whether the voice still lives. A playing channel shares
 * ownership of its clip, while the cache in sounds_ holds it weakly, so a chunk outlasts each use
 * of it. Update has to run regularly to restart late loops and free what has ended.
 */
#include "frontend/MixerAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/SharedLibrary.hpp"
#include "frontend/SdlError.hpp"

namespace frontend {

namespace {

constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to MIX_MAX_VOLUME (128), clamping first: 0.5 gives 64, 1.7 gives
// 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

// Looked up when the first device opens: a start without sound never loads SDL_mixer and the
// codecs it brings.
struct MixerAudioDevice::Mixer {
    // decltype takes each signature from the SDL_mixer header without calling the function, so the
    // program needs no link to the library.
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_GetChunk) getChunk;
    decltype(&Mix_ExpireChannel) expireChannel;

    // Throws engine::SharedLibrary::Missing, and tries again next time, when it cannot be had.
    static const Mixer& Get() {
        static const Mixer mixer = Load();
        return mixer;
    }

  private:
    static Mixer Load() {
        const auto& library = engine::SharedLibrary::Named(engine::SharedLibrary::kSdlMixer);
        Mixer m{};
        library.Find(m.openAudioDevice, "Mix_OpenAudioDevice");
        library.Find(m.allocateChannels, "Mix_AllocateChannels");
        library.Find(m.closeAudio, "Mix_CloseAudio");
        library.Find(m.haltChannel, "Mix_HaltChannel");
        library.Find(m.freeChunk, "Mix_FreeChunk");
        library.Find(m.quickLoadRaw, "Mix_QuickLoad_RAW");
        library.Find(m.playChannel, "Mix_PlayChannel");
        library.Find(m.volume, "Mix_Volume");
        library.Find(m.playing, "Mix_Playing");
        library.Find(m.getChunk, "Mix_GetChunk");
        library.Find(m.expireChannel, "Mix_ExpireChannel");
        return m;
    }
};

MixerAudioDevice::MixerAudioDevice() : mix_(Mixer::Get()) {
    // SDL converts to whatever the sound card wants; the chunks stay in this one format.
    if (mix_.openAudioDevice(engine::AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) !=
        0) {
        throw SdlError("cannot open the sound output");
    }
    // The table takes the size the mixer reports, not the one requested, so that an index is valid
    // on both sides.
    channels_.resize(static_cast<std::size_t>(mix_.allocateChannels(kChannels)));
}

MixerAudioDevice::~MixerAudioDevice() {
    // Order matters: silence all channels (-1) before their chunks go, and close the device last.
    // The samples in sounds_ are released only after this body.
    mix_.haltChannel(-1);
    for (auto& [clip, sound] : sounds_) {
        mix_.freeChunk(sound.chunk);
    }
    mix_.closeAudio();
}

std::vector<Sint16> MixerAudioDevice::ToPcm(const std::vector<float>& samples) {
    std::vector<Sint16> pcm;
    pcm.reserve(samples.size() * 2);
    for (float s : samples) {
        // Clamped so that an overshoot cannot wrap round to the opposite sign; 0.5 becomes 16384,
        // written twice for left and right.
        const auto value = static_cast<Sint16>(std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F));
        pcm.push_back(value);
        pcm.push_back(value);
    }
    return pcm;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    Sound& sound = sounds_[clip.get()];
    // The map's key is a bare address, which a new clip may get after an old one died. Comparing
    // owners both ways tells whether it is the same clip object; a mere address match would play
    // the old clip's samples.
    const bool same = !sound.clip.owner_before(clip) && !clip.owner_before(sound.clip) &&
                      !sound.clip.expired() && sound.chunk != nullptr;
    if (!same) {
        if (sound.chunk != nullptr) {
            mix_.freeChunk(sound.chunk);
        }
        sound.clip = clip;
        sound.pcm = ToPcm(clip->samples);
        // The mixer does not copy these samples, so pcm must stay untouched for as long as the
        // chunk exists. A clip without samples gets no chunk.
        sound.chunk =
            sound.pcm.empty()
                ? nullptr
                : mix_.quickLoadRaw(reinterpret_cast<Uint8*>(sound.pcm.data()),
                                    static_cast<Uint32>(sound.pcm.size() * sizeof(Sint16)));
    }
    return sound.chunk;
}

engine::AudioDevice::Voice MixerAudioDevice::Start(std::shared_ptr<const engine::AudioClip> clip,
                                                   float volume, bool loop) {
    // First, so that ended channels are cleared and a voice waiting to loop gets its own channel
    // back before the new sound can take it.
    Update();
    // Voices count up from 1, leaving 0 for "none". A number is returned even when nothing can
    // play; ChannelOf then finds no channel for it and the other calls do nothing.
    const Voice voice = ++next_;
    Mix_Chunk* chunk = clip != nullptr ? ChunkFor(clip) : nullptr;
    if (chunk == nullptr) {
        return voice;
    }
    // Channel -1 asks for any free one; the loop count is -1 for endless, 0 for a single pass.
    int channel = mix_.playChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        channels_.resize(static_cast<std::size_t>(
            mix_.allocateChannels(static_cast<int>(channels_.size()) * 2)));
        channel = mix_.playChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return voice;
    }
    mix_.volume(channel, MixerVolume(volume));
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
        // A voice whose pass has ended still counts as live while it waits for Update to restart
        // it. The chunk comparison rejects a channel that meanwhile holds another sound.
        if (c.voice == voice && (mix_.playing(channel) != 0 || c.loopsOnRestart) &&
            (mix_.getChunk(channel) == c.chunk)) {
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
        mix_.haltChannel(channel);
        // Clearing the entry drops this channel's share of the clip, so the next Update can free
        // its chunk if nobody else holds it.
        channels_[static_cast<std::size_t>(channel)] = Channel{};
    }
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        mix_.volume(channel, MixerVolume(volume));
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
    // At least 1 ms, because the remainder below divides by it.
    const Uint64 passMs = std::max<Uint64>(1, static_cast<Uint64>(c.clip->length() * 1000.0F));
    if (!loop) {
        // The mixer cannot change a channel's loop count: stop it where the pass ends.
        const Uint64 intoPass = (SDL_GetTicks64() - c.startedAt) % passMs;
        // A 2000 ms clip told to stop looping 4500 ms after its start is 500 ms into its pass, so
        // it expires in 1500 ms.
        mix_.expireChannel(channel, static_cast<int>(passMs - intoPass));
        c.loopsOnRestart = false;
    } else {
        // Either it was looping until told to stop at the end of its pass, or it is a single
        // pass that carries on once it ends.
        mix_.expireChannel(channel, -1);
        c.loopsOnRestart = true;
    }
}

void MixerAudioDevice::Update() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = channels_[i];
        const int channel = static_cast<int>(i);
        if (c.voice == 0 || mix_.playing(channel) != 0) {
            continue;
        }
        // Restarted on the same channel number, so the voice stays valid for its caller. Now it
        // loops endlessly in the mixer, and startedAt moves to the new first pass for SetLoop's
        // arithmetic.
        if (c.loopsOnRestart && c.loop && mix_.playChannel(channel, c.chunk, -1) == channel) {
            c.loopsOnRestart = false;
            c.startedAt = SDL_GetTicks64();
            continue;
        }
        c = Channel{};
    }
    // A clip nobody holds any more has no voice left either.
    std::erase_if(sounds_, [this](auto& item) {
        // Runs after the loop above, since clearing an ended channel may have released the last
        // hold on a clip.
        if (!item.second.clip.expired()) {
            return false;
        }
        if (item.second.chunk != nullptr) {
            mix_.freeChunk(item.second.chunk);
        }
        return true;
    });
}

}  // namespace frontend
