/*
 * Checks the sound device under SDL's dummy driver: how samples become PCM, and when a voice
 * counts as playing. Tests start voices from clips of constant level, keep the returned handles
 * and ask IsPlaying about them. Voices end in real time, so EndsWithin alternates Update with
 * short sleeps instead of stepping a simulated clock.
 */
#include "frontend/MixerAudioDevice.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using frontend::MixerAudioDevice;

// The level is constant and the tests ask just about playing, so what counts is the length: 0.05 s
// gives 0.05 * kSampleRate samples.
std::shared_ptr<const engine::AudioClip> Tone(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.25F);
    return clip;
}

TEST(MixerAudioDeviceTest, ConvertsSamplesToSixteenBitStereo) {
    // Each mono sample comes out twice, left and right. Input is limited to -1..1 and scaled by
    // 32767: 3.0 gives 32767, and 0.5 gives 16383.5, rounded to 16384.
    const auto pcm = MixerAudioDevice::ToPcm({0.0F, 1.0F, -1.0F, 0.5F, 3.0F, -3.0F});
    const std::vector<Sint16> expected{0,     0,     32767, 32767, -32767, -32767,
                                       16384, 16384, 32767, 32767, -32767, -32767};
    EXPECT_EQ(pcm, expected);
}

class MixerDeviceTest : public testing::Test {
  protected:
    MixerDeviceTest() {
        // A sound card that needs no hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device_ = std::make_unique<MixerAudioDevice>();
    }
    ~MixerDeviceTest() override {
        // The device must go before the audio subsystem; as a plain member it would be destroyed
        // after this body, once SDL audio had quit.
        device_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Waits, on real time, until the voice has stopped; false after two seconds.
    bool EndsWithin(engine::AudioDevice::Voice voice) {
        for (int i = 0; i < 200; ++i) {
            device_->Update();
            if (!device_->IsPlaying(voice)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::unique_ptr<MixerAudioDevice> device_;
};

TEST_F(MixerDeviceTest, VoicesPlayStopAndEndByThemselves) {
    const auto clip = Tone(0.05F);
    const auto once = device_->Start(clip, 1.0F, false);
    const auto looped = device_->Start(clip, 0.5F, true);
    EXPECT_NE(once, 0U);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(device_->IsPlaying(once));
    EXPECT_TRUE(device_->IsPlaying(looped));

    EXPECT_TRUE(EndsWithin(once)) << "a single pass ends at the clip's end";
    EXPECT_TRUE(device_->IsPlaying(looped)) << "a looping voice plays on";
    device_->Stop(looped);
    EXPECT_FALSE(device_->IsPlaying(looped));
    device_->Stop(looped);

    // A loop told to stop looping finishes its pass.
    const auto third = device_->Start(clip, 1.0F, true);
    device_->SetLoop(third, false);
    EXPECT_TRUE(device_->IsPlaying(third));
    EXPECT_TRUE(EndsWithin(third));

    // An empty clip makes a voice that never sounds.
    const auto silent = device_->Start(std::make_shared<engine::AudioClip>(), 1.0F, false);
    EXPECT_NE(silent, 0U);
    EXPECT_FALSE(device_->IsPlaying(silent));
}

TEST_F(MixerDeviceTest, MoreVoicesThanChannelsAllPlay) {
    // Two seconds outlast the loop below, so the first voices are still sounding when they are
    // asked about.
    const auto clip = Tone(2.0F);
    std::vector<engine::AudioDevice::Voice> voices;
    for (int i = 0; i < 40; ++i) {
        voices.push_back(device_->Start(clip, 0.1F, false));
    }
    for (auto voice : voices) {
        EXPECT_TRUE(device_->IsPlaying(voice));
    }
}

}  // namespace
