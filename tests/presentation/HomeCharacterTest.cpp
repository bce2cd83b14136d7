#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeAudioDevice.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/RandomSource.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Animator.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/HomeSounds.hpp"
#include "shell/MolestarPersonaje.hpp"

namespace {

using shell::MolestarPersonaje;

constexpr std::uint64_t kSeed = 20;

// The home character on its own, with the home sounds, the sound on and a dance equipped.
class HomeCharacterTest : public testing::Test {
  protected:
    HomeCharacterTest() {
        profile::ElementosDelUsuario::ResetProcessState();
        engine::Prefs::SetInt("configSonido", 1);
        engine::Prefs::SetString("user_baile_name", "Fever");
        auto owned = std::make_unique<FakeDevice>();
        device = owned.get();
        engine.SetAudioDevice(std::move(owned));
        engine.random().Seed(kSeed);
        engine.scenes().RegisterScene("Home", [this](engine::Scene& scene) {
            scenes::HomeSounds::Build(scene, false);
            engine::GameObject& body = scene.CreateObject("Personaje");
            animator = &body.AddComponent<engine::Animator>();
            animator->SetController(MolestarPersonaje::Controller());
            character = &body.AddComponent<MolestarPersonaje>();
            character->personajeController = animator;
        });
        engine.scenes().LoadScene("Home");
        engine.Frame(0.0);
    }
    ~HomeCharacterTest() override { profile::ElementosDelUsuario::ResetProcessState(); }

    void Run(double seconds) { Until(elapsed + seconds); }
    // Frames of a 50th of a second until that long after the scene started.
    void Until(double seconds) {
        while (elapsed + 1e-9 < seconds) {
            engine.Frame(1.0 / 50.0);
            elapsed += 1.0 / 50.0;
        }
    }

    double elapsed = 0.0;

    engine::Engine engine;
    FakeDevice* device = nullptr;
    engine::Animator* animator = nullptr;
    MolestarPersonaje* character = nullptr;
};

TEST_F(HomeCharacterTest, TapsAlternateTheTwoReactionsWithTheirPunchesStartingWithTheFirst) {
    const char* const reactions[][2] = {
        {"Molestar", "punch"}, {"Molestar2", "punch2"}, {"Molestar", "punch"}};
    for (const auto& [state, clip] : reactions) {
        SCOPED_TRACE(state);
        character->AnimacionMolestar();
        engine.Frame(1.0 / 50.0);
        EXPECT_EQ(animator->currentState(), state);
        EXPECT_EQ(device->sounds[device->last].clip, clip);
        // A reaction plays once and the character stands again.
        Run(1.5);
        EXPECT_EQ(animator->currentState(), "Idle");
    }
    // A tap cut short by the next one still alternates.
    character->AnimacionMolestar();
    engine.Frame(1.0 / 50.0);
    character->AnimacionMolestar();
    engine.Frame(1.0 / 50.0);
    EXPECT_EQ(animator->currentState(), "Molestar");
}

TEST_F(HomeCharacterTest, EveryTwentyFiveSecondsItWarmsUpOrDancesForFiveAsTheDrawSays) {
    // The same draws the character makes, one a cycle: 1 or 2 warm up, 3 or 4 dance.
    engine::RandomSource draws(kSeed);
    // How long the character stays in its state, and which state it goes to next.
    const auto hold = [this] {
        const std::string state = animator->currentState();
        const double from = elapsed;
        while (animator->currentState() == state && elapsed - from < 60.0) {
            Run(1.0 / 50.0);
        }
        return elapsed - from;
    };
    std::vector<std::string> seen;
    for (int cycle = 0; cycle < 8; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const std::string expected = draws.Range(1, 5) <= 2 ? "calienta" : "Fever";
        // A wait ends on the first frame past it.
        EXPECT_NEAR(hold(), 25.0, 0.05);
        EXPECT_EQ(animator->currentState(), expected);
        seen.push_back(animator->currentState());
        EXPECT_NEAR(hold(), 5.0, 0.05);
        EXPECT_EQ(animator->currentState(), "Idle");
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "calienta"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Fever"), seen.end());
    EXPECT_TRUE(device->sounds.empty()) << "the idle moves are silent";
}

TEST_F(HomeCharacterTest, ATapDuringTheWarmUpReactsAndGoesBackToWarmingUp) {
    engine::RandomSource draws(kSeed);
    int cycles = 0;
    while (draws.Range(1, 5) > 2) {
        ++cycles;
    }
    // Each cycle lasts a frame or two more than its 30 seconds.
    Until(30.2 * cycles + 26.0);
    ASSERT_EQ(animator->currentState(), "calienta");
    character->AnimacionMolestar();
    engine.Frame(1.0 / 50.0);
    EXPECT_EQ(animator->currentState(), "Molestar");
    Run(1.5);
    EXPECT_EQ(animator->currentState(), "calienta");
}

}  // namespace
