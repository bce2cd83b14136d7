/*
 * Checks which sounds the match and the home screens start, by reading the record of a fake
 * device. Each fixture hands that device to the engine before its scene loads and keeps a bare
 * pointer for reading. The tests then change the stored settings and, in a match, the paused flag,
 * call the sound players and compare clip names, loop flags, volumes and stops. The newest sound
 * is always the device's last voice, so a test that needs an older one saves or works out its
 * number. The effect clips themselves are checked without a scene or a device.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeAudioDevice.hpp"
#include "GameScene.hpp"
#include "engine/render/AudioDevice.hpp"
#include "engine/render/AudioSource.hpp"
#include "match/SkillType.hpp"
#include "match/SoundManager.hpp"
#include "scenes/HomeSounds.hpp"
#include "shell/SoundEffects.hpp"
#include "shell/SoundManagerHome.hpp"

namespace {

using match::SoundManager;

class SoundManagerTest : public GameScene {
  protected:
    // The device goes in before Load, so sounds started while the scene is built reach the record
    // too. The engine owns it after the move, which is why the pointer is taken first.
    void SetUp() override {
        auto owned = std::make_unique<FakeDevice>();
        device = owned.get();
        engine.SetAudioDevice(std::move(owned));
        Load();
        ASSERT_NE(SoundManager::instance, nullptr);
        // Drops whatever loading started, so a test sees its own sounds only. The voice counter is
        // not reset, so numbers carry on from where loading left them.
        device->sounds.clear();
    }

    FakeDevice* device = nullptr;
};

// The match scene built with the sound switched off.
class SoundManagerSilentStartTest : public SoundManagerTest {
  protected:
    // The setting has to be off before the base SetUp runs, because that is where the scene gets
    // built.
    void SetUp() override {
        engine::Prefs::SetInt("configSonido", 0);
        SoundManagerTest::SetUp();
    }
};

TEST_F(SoundManagerTest, PlayEffectsAreSilentWhilePausedButTheRefereeAndClockAreNot) {
    using Effect = void (*)();
    // Plain function pointers, called in the order listed. The record comes back in start order,
    // so comparing it with the expected list checks the order as well as the names.
    const std::pair<Effect, const char*> play[] = {
        {SoundManager::Kick, "kick"}, {SoundManager::ChuteFuerte, "chuteFuerte"},
        {SoundManager::Push, "push"}, {SoundManager::Sprint, "sprint"},
        {SoundManager::Muro, "muro"}, {SoundManager::Teletransporte, "teletransporte"},
        {SoundManager::Iman, "iman"}, {SoundManager::ImanPorteria, "imanPorteria"}};
    const std::pair<Effect, const char*> always[] = {{SoundManager::Goal, "goal"},
                                                     {SoundManager::Referee, "referee"},
                                                     {SoundManager::Clock, "clock"}};
    manager->gamePaused = false;
    std::vector<std::string> expected;
    for (const auto& [effect, clip] : play) {
        effect();
        expected.push_back(clip);
    }
    for (const auto& [effect, clip] : always) {
        effect();
        expected.push_back(clip);
    }
    EXPECT_EQ(device->Started(), expected);

    // The same eleven calls again during a pause: the eight play effects add nothing, and the
    // three others remain in their calling order.
    device->sounds.clear();
    manager->gamePaused = true;
    for (const auto& [effect, clip] : play) {
        effect();
    }
    for (const auto& [effect, clip] : always) {
        effect();
    }
    EXPECT_EQ(device->Started(), (std::vector<std::string>{"goal", "referee", "clock"}));
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlays) {
    engine::Prefs::SetInt("configSonido", 0);
    // The match is in play here, so the silence can come only from the setting and not from a
    // pause.
    manager->gamePaused = false;
    for (auto effect :
         {SoundManager::Kick, SoundManager::Goal, SoundManager::Referee, SoundManager::Clock,
          SoundManager::Win, SoundManager::Lose, SoundManager::Tie, SoundManager::Push}) {
        effect();
    }
    EXPECT_TRUE(device->sounds.empty());
    EXPECT_FALSE(SoundManager::CanPlaySound());
}

TEST_F(SoundManagerSilentStartTest, SoundSwitchedOnLaterStillPlaysEveryClip) {
    EXPECT_EQ(SoundManager::instance->kick, nullptr) << "nothing made while nothing is heard";
    engine::Prefs::SetInt("configSonido", 1);
    // The sound manager was built without its kick clip, so these calls pass only if the clips are
    // obtained after the setting changes.
    manager->gamePaused = false;
    SoundManager::Kick();
    SoundManager::Goal();
    SoundManager::Win();
    EXPECT_EQ(device->Started(), (std::vector<std::string>{"kick", "goal", "win"}));
}

TEST_F(SoundManagerTest, TheWinJingleLoopsAndTheOthersPlayOnceOnTheBackgroundSource) {
    SoundManager::Win();
    ASSERT_EQ(device->sounds.size(), 1U);
    // Kept because Lose starts a new voice and moves last on, while the stop of the win is checked
    // afterwards.
    const auto win = device->last;
    EXPECT_EQ(device->sounds[device->last].clip, "win");
    EXPECT_TRUE(device->sounds[device->last].loop);
    EXPECT_TRUE(SoundManager::instance->src_bg->isPlaying());
    // The source is asked rather than the device: the fake never ends a sound by itself, so its
    // record could not show that the jingle ran out.
    Frames(300);
    EXPECT_TRUE(SoundManager::instance->src_bg->isPlaying());

    SoundManager::Lose();
    EXPECT_EQ(device->sounds[device->last].clip, "lose");
    EXPECT_FALSE(device->sounds[device->last].loop);
    // The new jingle replaces the win on the same source.
    EXPECT_TRUE(device->sounds[win].stopped);
    SoundManager::Tie();
    EXPECT_EQ(device->sounds[device->last].clip, "tie");
    EXPECT_FALSE(device->sounds[device->last].loop);
}

TEST_F(SoundManagerTest, TheCountdownAndTheWhistleSoundBeforeTheFirstKickOff) {
    // The kick-off comes 6.1 simulated seconds in: three beeps from 3.1 s, the whistle at 6.1 s.
    Frames(7 * 60);
    // One clock entry is right although three beeps are heard: they are all in one clip, which is
    // started once.
    const auto started = device->Started();
    EXPECT_EQ(started, (std::vector<std::string>{"clock", "referee"}));
}

TEST_F(SoundManagerTest, ASkillSoundsOncePerUseThoughItActsOnEveryTick) {
    // Chooses the skill and sets its stored value before the frames that lead up to the kick-off.
    engine::Prefs::SetInt("player_selected", static_cast<int>(match::SkillType::PushPlayers));
    engine::Prefs::SetInt("Empujar", 2);
    Frames(7 * 60);
    // The push sound is silent in a pause, so a match not yet in play would make the count below
    // fail for the wrong reason.
    ASSERT_TRUE(manager->gameStarted && !manager->gamePaused);
    manager->SkillPressed();
    Frames(60);
    const auto started = device->Started();
    EXPECT_EQ(std::count(started.begin(), started.end(), "push"), 1);
}

TEST(SoundEffectsTest, EveryEffectIsMadeAndUnknownNamesGiveNone) {
    for (const auto name : shell::SoundEffects::Names()) {
        const auto clip = shell::SoundEffects::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.1F) << name;
        // The largest distance from zero, so a clip that swings mostly below zero is measured as
        // well.
        float peak = 0.0F;
        for (const float sample : clip->samples) {
            peak = std::max(peak, std::abs(sample));
        }
        // Loud enough to hear, never clipping.
        EXPECT_GT(peak, 0.3F) << name;
        EXPECT_LE(peak, 1.0F) << name;
        // Shared pointers compare by address, so this asks for the very same clip on a second
        // call, not an equal copy.
        EXPECT_EQ(shell::SoundEffects::Get(name), clip) << name;
    }
    EXPECT_EQ(shell::SoundEffects::Names().size(), 28U);
    EXPECT_EQ(shell::SoundEffects::Get("vuvuzela"), nullptr);
    // The countdown beeps once a second for three seconds.
    EXPECT_GT(shell::SoundEffects::Get("clock")->length(), 2.0F);
}

}  // namespace

namespace {

// The home screens' sound player in a scene of its own.
class SoundManagerHomeTest : public testing::Test {
  protected:
    // Here the scene holds only what HomeSounds builds. The frame of zero length runs before the
    // instance is read, and lets no time pass.
    SoundManagerHomeTest() {
        auto owned = std::make_unique<FakeDevice>();
        device = owned.get();
        engine.SetAudioDevice(std::move(owned));
        engine.scenes().RegisterScene(
            "Home", [](engine::Scene& scene) { scenes::HomeSounds::Build(scene, true); });
        engine.scenes().LoadScene("Home");
        engine.Frame(0.0);
        sounds = shell::SoundManagerHome::instance;
    }

    engine::Engine engine;
    FakeDevice* device = nullptr;
    shell::SoundManagerHome* sounds = nullptr;
};

TEST_F(SoundManagerHomeTest, EffectsSoundOnlyWithTheSoundOnAndLetTheMusicEndItsPass) {
    ASSERT_NE(sounds, nullptr);
    engine::Prefs::SetInt("configSonido", 0);
    sounds->ButtonBuy();
    sounds->ErrorSound();
    shell::SoundManagerHome::Palanca();
    shell::SoundManagerHome::Ruletas();
    EXPECT_TRUE(device->Started().empty());

    engine::Prefs::SetInt("configSonido", 1);
    // Uses the win clip as music and makes it loop, so that a later change of the loop flag can be
    // seen.
    sounds->src_bg->clip = sounds->win;
    sounds->src_bg->SetLoop(true);
    sounds->DoStart();
    ASSERT_EQ(device->Started(), (std::vector<std::string>{"win"}));
    // Every effect below gets a newer voice, so the music's number is saved to look it up at the
    // end.
    const auto music = device->last;
    EXPECT_TRUE(device->sounds[music].loop);
    shell::SoundManagerHome& home = *sounds;
    // These are member functions, so each needs a lambda holding the player; a bare function
    // pointer, as in the match test, could not carry it.
    const std::pair<std::function<void()>, const char*> effects[] = {
        {[&home] { home.ButtonBuy(); }, "button_buy"},
        {[&home] { home.ErrorSound(); }, "error"},
        {[&home] { home.EquiparSound(); }, "equipar"},
        {[&home] { home.ButtonTap(); }, "button_tap"}};
    for (const auto& [effect, clip] : effects) {
        effect();
        EXPECT_EQ(device->sounds[device->last].clip, clip);
    }
    EXPECT_FALSE(device->sounds[music].loop) << "the music ends at the end of its pass";
    EXPECT_FALSE(device->sounds[music].stopped);

    // The reels turn on their own source, which stops them even with the sound switched off.
    shell::SoundManagerHome::Ruletas();
    const auto reels = device->last;
    EXPECT_EQ(device->sounds[reels].clip, "ruletas");
    engine::Prefs::SetInt("configSonido", 0);
    shell::SoundManagerHome::RuletasStop();
    EXPECT_TRUE(device->sounds[reels].stopped);
    // Switched off, the start rule silences the music too.
    sounds->DoStart();
    EXPECT_TRUE(device->sounds[music].stopped);
}

TEST_F(SoundManagerHomeTest, TheMusicAndTheEffectsPlayAtTheLoudnessOfTheSettings) {
    ASSERT_NE(sounds, nullptr);
    engine::Prefs::SetInt("configSonido", 1);
    // Settings are percentages: 40 gives a volume of 0.4 for the music and 70 gives 0.7 for the
    // effects.
    engine::Prefs::SetInt("volumenMusica", 40);
    engine::Prefs::SetInt("volumenEfectos", 70);
    sounds->ApplyVolumes();
    sounds->DoStart();
    ASSERT_EQ(device->sounds[device->last].clip, "musicaPrincipal");
    EXPECT_FLOAT_EQ(device->sounds[device->last].volume, 0.4F);
    sounds->ButtonTap();
    // The tap was started straight after the music, so the music's voice is one below the last.
    EXPECT_FLOAT_EQ(device->sounds[device->last].volume, 0.7F);
    // A change while the music plays reaches it at once; out of range is the nearest end.
    const auto music = device->last - 1;
    // 250 counts as 100, which gives 1.0 and not 2.5. The running voice changes when ApplyVolumes
    // is called, with no restart of the music.
    engine::Prefs::SetInt("volumenMusica", 250);
    sounds->ApplyVolumes();
    EXPECT_FLOAT_EQ(device->sounds[music].volume, 1.0F);
}

}  // namespace
