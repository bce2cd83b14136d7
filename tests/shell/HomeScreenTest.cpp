/*
 * Plays the loading scene, the home screen's play button and the daily challenge through a real
 * engine, stepped frame by frame. The fixture registers the scenes by name, so a test can ask
 * which one is active after a load, and puts the clock under the test's control. Frame time and
 * clock time are separate: Run moves the first, Clock sets the second. Preferences and
 * HomeManager's static members are the state through which the tests steer the code.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/LocalDateTime.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/HomeManager.hpp"
#include "shell/Loading.hpp"

namespace {

using engine::LocalDateTime;
using engine::Prefs;
using shell::HomeManager;

// An engine whose scenes are empty apart from the start-up scene's controller, with the clock
// standing at a given moment.
class HomeScreenTest : public testing::Test {
  protected:
    // Static state outlives an engine, so it is reset before anything is registered. The four
    // plain scenes need no content, as the tests look at their names or add objects themselves.
    HomeScreenTest() {
        profile::ElementosDelUsuario::ResetProcessState();
        HomeManager::ResetProcessState();
        for (const char* name : {"Register", "Home", "BuscarRival", "Game"}) {
            engine.scenes().RegisterScene(name, [](engine::Scene&) {});
        }
        // The builder runs at each load of the scene and points loading at the new component, with
        // its label and slider wired before its first frame.
        engine.scenes().RegisterScene("Loading", [this](engine::Scene& scene) {
            loading = &scene.CreateObject("Loading").AddComponent<shell::Loading>();
            loading->progress = &scene.CreateObject("progress").AddComponent<engine::Label>();
            loading->progressBarSlider =
                &scene.CreateObject("progressBarSlider").AddComponent<engine::Slider>();
        });
        Clock(10, 0, 0);
    }
    // HomeManager's static members, dailyChallenge among them, would otherwise outlast the test
    // that set them.
    ~HomeScreenTest() override { HomeManager::ResetProcessState(); }

    // The installed clock reads now through the fixture, so a later call moves time at once. The
    // result of FromCivil is dereferenced unchecked: pass only times that exist.
    void Clock(int hour, int minute, int second) {
        now = *LocalDateTime::FromCivil(2026, 3, 14, hour, minute, second);
        LocalDateTime::SetClock([this] { return now; });
    }

    // Runs frames of a 60th of a second for that long.
    void Run(double seconds) {
        // The half rounds to the nearest frame instead of cutting: 0.95 s gives 57 frames and 0.1
        // s gives 6, even if the product falls just short of a whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            engine.Frame(1.0 / 60.0);
        }
    }

    engine::Engine engine;
    // Owned by its scene, so it is good only while that load of the scene lasts; null before the
    // first.
    shell::Loading* loading = nullptr;
    LocalDateTime now;
};

TEST_F(HomeScreenTest, StartUpWaitsASecondThenGoesHomeOnlyWithAName) {
    for (const std::string name : {"", "Ana"}) {
        SCOPED_TRACE("name '" + name + "'");
        Prefs::SetString("user_name", name);
        engine.scenes().LoadScene("Loading");
        // 57 frames stop short of the second; the 6 after them bring the total to 1.05 s, just
        // past it.
        Run(0.95);
        EXPECT_EQ(engine.scenes().activeSceneName(), "Loading");
        Run(0.1);
        EXPECT_EQ(engine.scenes().activeSceneName(), name.empty() ? "Register" : "Home");
    }
}

TEST_F(HomeScreenTest, TheBarFillsWithTheSecondOfWaiting) {
    engine.scenes().LoadScene("Loading");
    // A frame of no length brings the scene up, so loading can be used, without spending any of
    // the waiting time.
    engine.Frame(0.0);
    // Within a frame of nine tenths of the time waited; the per cent follows the bar.
    const std::pair<double, float> moments[] = {{0.25, 0.225F}, {0.25, 0.45F}, {0.45, 0.855F}};
    // The waits add up to 0.25, 0.5 and 0.95 s, and nine tenths of those are 0.225, 0.45 and
    // 0.855.
    for (const auto& [seconds, bar] : moments) {
        Run(seconds);
        const float shown = loading->progressBarSlider->value();
        EXPECT_NEAR(shown, bar, 0.9F / 60.0F + 1e-4F);
        // The per cent is cut, not rounded: 0.225 shows 22%. The small addition keeps a product a
        // hair under a whole number from losing a unit.
        EXPECT_EQ(loading->progress->text,
                  std::to_string(static_cast<int>(shown * 100.0F + 1e-3F)) + "%");
    }
    Run(0.1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Register");
}

TEST_F(HomeScreenTest, TheLoadShowsItsProgressWithoutReachingAHundred) {
    engine.scenes().LoadScene("Loading");
    engine.Frame(0.0);
    // Hold the next scene back so that the bar can be seen on its way.
    loading->StopAllCoroutines();
    // The flag must be off before the next frame, or the scene could change before the bar is
    // read.
    loading->loadOp = engine.scenes().LoadSceneAsync("Home");
    loading->loadOp->allowSceneActivation = false;
    loading->StartCoroutine(loading->UpdateProgressBar());
    engine.Frame(1.0 / 60.0);
    // The load, nine tenths done, fills nine tenths of the bar's last tenth.
    EXPECT_EQ(loading->progress->text, "99%");
    // 0.9 + 0.1 × 0.9 = 0.99.
    EXPECT_FLOAT_EQ(loading->progressBarSlider->value(), 0.99F);
    loading->loadOp->allowSceneActivation = true;
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Home");
}

TEST_F(HomeScreenTest, PlayGoesToTheRivalSearchOnlyForAnOrdinaryMatch) {
    const struct {
        int primeraPartida;
        bool daily;
        const char* scene;
    } cases[] = {
        {0, false, "Game"}, {0, true, "Game"}, {1, false, "BuscarRival"}, {1, true, "Game"}};
    Prefs::SetInt("partidoTerminado", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.primeraPartida) + (c.daily ? " daily" : ""));
        engine.scenes().LoadScene("Home");
        engine.Frame(1.0 / 60.0);
        // The registered Home scene is empty, so the manager is added by hand after each load, and
        // the frame that follows lets it start and set its frame rate.
        auto& home =
            engine.scenes().activeScene()->CreateObject("Home").AddComponent<HomeManager>();
        engine.Frame(1.0 / 60.0);
        // Written after the manager's first frame, so nothing done in that frame can decide where
        // Jugar leads.
        Prefs::SetInt("primeraPartida", c.primeraPartida);
        HomeManager::dailyChallenge = c.daily;
        EXPECT_EQ(engine.targetFrameRate, HomeManager::kFrameRate);
        home.Jugar();
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(engine.scenes().activeSceneName(), c.scene);
        EXPECT_EQ(engine.targetFrameRate, 60) << "the match gets its pace back";
    }
}

// A challenge started at 10:00 comes back at 22:00; the countdown shows what is left.
TEST_F(HomeScreenTest, TheChallengeComesBackTwelveHoursAfterItStarted) {
    Prefs::SetInt("primeraPartida", 1);
    EXPECT_TRUE(HomeManager::IsChallengeActive()) << "never played";
    Prefs::SetString("challenge_date", now.ToText());
    const struct {
        int hour, minute, second;
        std::optional<std::string> left;
    } cases[] = {{10, 0, 0, "12h 0m"},
                 {21, 18, 30, "0h 41m"},
                 {21, 59, 59, "0h 0m"},
                 {22, 0, 0, std::nullopt},
                 {23, 30, 0, std::nullopt}};
    // At 21:18:30 there are 41 min 30 s left, and the seconds are dropped: "0h 41m". At 21:59:59
    // the text is down to "0h 0m" but the challenge is still closed; at 22:00:00 exactly it opens
    // and the countdown has no value.
    for (const auto& c : cases) {
        Clock(c.hour, c.minute, c.second);
        SCOPED_TRACE(now.ToText());
        EXPECT_EQ(HomeManager::ChallengeCountdown(now), c.left);
        EXPECT_EQ(HomeManager::IsChallengeActive(), !c.left.has_value());
    }
    // Before the first match there is no challenge, and nothing to count down to.
    Prefs::SetInt("primeraPartida", 0);
    // Here both answers are negative, so a missing countdown alone does not mean that the
    // challenge is open.
    Clock(12, 0, 0);
    EXPECT_FALSE(HomeManager::IsChallengeActive());
    EXPECT_EQ(HomeManager::ChallengeCountdown(now), std::nullopt);
}

}  // namespace
