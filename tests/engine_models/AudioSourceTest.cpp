/*
 * Checks what an audio source asks of its output device and how long it counts as playing. A fake
 * device takes the place of the speakers and records each voice, so nothing is heard. The source
 * keeps its own time from the clip's length, in real time, which is why the tests run frames and
 * then ask isPlaying.
 */
#include <map>
#include <memory>

#include "SceneFixture.hpp"
#include "engine/Time.hpp"
#include "engine/render/AudioDevice.hpp"
#include "engine/render/AudioSource.hpp"

namespace {

// Remembers what the sources asked of the speakers.
class FakeDevice : public engine::AudioDevice {
  public:
    struct Sound {
        const engine::AudioClip* clip = nullptr;
        float volume = 0.0F;
        bool loop = false;
        bool stopped = false;
    };

    Voice Start(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) override {
        // Voices are numbered from 1 in the order they start, so tests can name them as sounds[1],
        // sounds[2] and so on. Entries are kept after a stop, and the map's size is the number of
        // sounds ever started.
        sounds[++last] = Sound{clip.get(), volume, loop, false};
        return last;
    }
    void Stop(Voice voice) override { sounds[voice].stopped = true; }
    void SetVolume(Voice voice, float volume) override { sounds[voice].volume = volume; }
    void SetLoop(Voice voice, bool loop) override { sounds[voice].loop = loop; }

    std::map<Voice, Sound> sounds;
    Voice last = 0;
};

std::shared_ptr<const engine::AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "whistle";
    // The length of a clip comes from its sample count, so 0.5 s is half of kSampleRate samples.
    clip->samples.assign(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), 0.1F);
    return clip;
}

class AudioSourceTest : public SceneFixture {
  protected:
    AudioSourceTest() {
        auto owned = std::make_unique<FakeDevice>();
        // The raw pointer is taken before ownership moves to the engine. It is valid only while
        // the engine keeps this device.
        device = owned.get();
        engine.SetAudioDevice(std::move(owned));
        source = &scene->CreateObject("speaker").AddComponent<engine::AudioSource>();
        source->clip = Clip(0.5F);
    }

    FakeDevice* device = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeEvenWhenTheGameIsPaused) {
    source->SetVolume(0.8F);
    source->Play();
    ASSERT_EQ(device->sounds.size(), 1U);
    EXPECT_EQ(device->sounds[1].clip, source->clip.get());
    EXPECT_FLOAT_EQ(device->sounds[1].volume, 0.8F);
    EXPECT_TRUE(source->isPlaying());

    engine::Time::SetTimeScale(0.0F);
    // 0.4 s is inside the 0.5 s clip; the two frames after it make 0.6 s, which is past its end.
    Frames(4, 0.1);
    EXPECT_TRUE(source->isPlaying());
    Frames(2, 0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopEndsAtTheEndOfThePassDuringWhichLoopingIsTurnedOff) {
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(device->sounds[1].loop);
    Frames(11, 0.2);  // 2.2 s: the fifth pass
    EXPECT_TRUE(source->isPlaying());
    // The fifth pass runs from 2.0 to 2.5 s. The next frame ends at 2.4 s, still inside it, and
    // the one after at 2.6 s, beyond it.
    source->SetLoop(false);
    EXPECT_FALSE(device->sounds[1].loop);
    Frames(1, 0.2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1, 0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopMuteAndDisablingSilenceTheSource) {
    source->Play();
    source->PlayOneShot(Clip(1.0F), 0.5F);
    EXPECT_FLOAT_EQ(device->sounds[2].volume, 0.5F);
    EXPECT_FALSE(device->sounds[1].stopped) << "a one-shot plays over the clip";
    // Muting reaches voices that are already sounding, the one-shot included.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(device->sounds[1].volume, 0.0F);
    EXPECT_FLOAT_EQ(device->sounds[2].volume, 0.0F);
    source->Stop();
    EXPECT_TRUE(device->sounds[1].stopped);
    EXPECT_TRUE(device->sounds[2].stopped);
    EXPECT_FALSE(source->isPlaying());

    source->SetMute(false);
    source->Play();
    // Deactivating the object must stop the voice as Stop does. This is the third voice, since
    // Play starts a new one each time.
    source->gameObject().SetActive(false);
    EXPECT_TRUE(device->sounds[3].stopped);
    EXPECT_FALSE(source->isPlaying());

    source->clip = nullptr;
    source->Play();
    EXPECT_EQ(device->sounds.size(), 3U) << "no clip, no sound";
}

}  // namespace
