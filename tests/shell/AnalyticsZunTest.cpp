/*
 * Runs the analytics component against an SDK that records calls instead of sending them, then
 * compares the record with the exact events expected. The fixture installs the recorder for the
 * whole process, so static reporting calls reach it without a scene; tests about start-up, timers,
 * scene changes and the profile first call StartUp to create the component. Preferences are the
 * shared state that decides whether a once-only event may still go out, and several tests set them
 * beforehand to open or close that gate. Where the SDK needs a fix first, start-up finishes on a
 * worker, so those tests wait for the workers before they read the record.
 */
#include "shell/AnalyticsZun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "platform/AnalyticsStandardNames.hpp"
#include "platform/LogCapture.hpp"
#include "platform/WorkerThreads.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "profile/ProgressionHelper.hpp"

namespace {

using engine::Prefs;
using platform::AnalyticsParameter;
using platform::DependencyStatus;
using shell::AnalyticsZun;
namespace names = platform::analytics_names;

// One logged call. Comparison covers the name and the parameters in their order, so an expected
// event with the same parameters in another order does not match.
struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const Event&, const Event&) = default;
};

// Keeps what the game sends; its dependencies become available only after a fix when asked to.
class RecordingSdk : public platform::AnalyticsSdk {
  public:
    // Answers for successive dependency checks, used from the front. At least one entry must
    // remain, because the check reads the first one without testing for an empty list.
    std::vector<DependencyStatus> statuses{DependencyStatus::Available};

    // Hands out the next scripted status and repeats the last one from then on. With
    // {UnavailableMissing, Available} the first check reports the missing dependency and each
    // later check reports Available.
    DependencyStatus CheckDependencies() override {
        std::lock_guard lock(mutex_);
        const DependencyStatus status = statuses.front();
        // The last entry stays in place, so further checks still have an answer to read.
        if (statuses.size() > 1) {
            statuses.erase(statuses.begin());
        }
        return status;
    }
    // Passes the callback to the workers instead of calling it here, so the caller gets control
    // back before the fix counts as done. What the callback does next may overlap with the test's
    // own thread, which is why the recording methods lock.
    void FixDependenciesAsync(std::function<void()> done) override {
        workers_.Run(std::move(done));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        std::lock_guard lock(mutex_);
        collecting = enabled;
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        std::lock_guard lock(mutex_);
        userProperties.emplace_back(name, value);
    }
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override {
        std::lock_guard lock(mutex_);
        screens.emplace_back(screenName, screenClass);
    }
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override {
        std::lock_guard lock(mutex_);
        events.push_back({name, parameters});
    }
    // Call this before reading the record after a fix: the public fields and Names() are read
    // without the lock, so no callback may still be writing to them.
    void WaitForWorkers() { workers_.JoinAll(); }

    // Reduces the record to event names in sending order, for tests that don't care about
    // parameters. It takes no lock, so it belongs after the work that logs has ended.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    bool collecting = false;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::pair<std::string, std::string>> screens;
    std::vector<Event> events;

  private:
    // Guards the scripted statuses and the recorded fields inside the SDK calls; direct access
    // from a test goes around it.
    std::mutex mutex_;
    platform::WorkerThreads workers_;
};

// Gives each test a fresh recorder and engine. Members are built before the constructor body runs,
// so the recorder exists by the time it is installed.
class AnalyticsZunTest : public testing::Test {
  protected:
    AnalyticsZunTest() { platform::AnalyticsSdk::Install(sdk_); }
    // The workers are joined before the recorder is uninstalled, so a fix callback that is still
    // running finds the SDK it started with. Both steps come before the members are destroyed.
    ~AnalyticsZunTest() override {
        sdk_->WaitForWorkers();
        platform::AnalyticsSdk::Install(nullptr);
    }

    // The start-up scene with the analytics object, after its first frame.
    void StartUp() {
        engine_.scenes().RegisterScene("Loading", [](engine::Scene& scene) {
            scene.CreateObject("AnalyticsZun").AddComponent<AnalyticsZun>();
        });
        engine_.scenes().LoadScene("Loading");
        // Both frames last zero seconds, so the scene and its component can come up without using
        // any of the game time that the timer tests count.
        engine_.Frame(0.0);
        engine_.Frame(0.0);
    }

    // Game time runs in frames of a quarter second (longer frames are cut short).
    void RunSeconds(int seconds) {
        // Four frames make a second, so 59 seconds take 236 frames. A quarter is exact in binary
        // floating point, so adding up the frames brings no rounding error near a timer's limit.
        for (int i = 0; i < seconds * 4; ++i) {
            engine_.Frame(0.25);
        }
    }

    // Declared before the engine, so the capture is in place while the engine is built and
    // outlasts it at the end.
    test_support::LogCapture log_;
    std::shared_ptr<RecordingSdk> sdk_ = std::make_shared<RecordingSdk>();
    engine::Engine engine_;
};

// The first match sends each onboarding event ahead of or next to the ordinary one, and the second
// match sends only its two ordinary events. A score of 1 to 2 is a loss for the left side, hence a
// result of -1 in the fourth event.
TEST_F(AnalyticsZunTest, OnlyTheFirstMatchEverSendsTheOnboardingEvents) {
    AnalyticsZun::BeginGame(2);
    AnalyticsZun::FinishGame(2, 1, 2);
    AnalyticsZun::BeginGame(3);
    AnalyticsZun::FinishGame(3, 3, 0);
    EXPECT_EQ(sdk_->Names(),
              (std::vector<std::string>{"Onboarding_First_game_Began", "Game_Begin_Game_2vs2",
                                        "Onboarding_First_game_Finished",
                                        "Onboarding_First_game_Result", "Game_Game_2vs2_Lost",
                                        "Game_Begin_Game_3vs3", "Game_Game_3vs3_Won"}));
    EXPECT_EQ(sdk_->events[3].parameters,
              (std::vector<AnalyticsParameter>{{"Result", std::int64_t{-1}}}));
    // These flags are what keeps the onboarding events from being sent again.
    EXPECT_EQ(Prefs::GetInt("First_game_Began"), 1);
    EXPECT_EQ(Prefs::GetInt("First_game_Finished"), 1);
}

TEST_F(AnalyticsZunTest, OnlyThreeASideIsToldApartFromTwoASide) {
    // With both flags already set, a match yields just its begin and finish events, which keeps
    // the expected lists below at two names.
    Prefs::SetInt("First_game_Began", 1);
    Prefs::SetInt("First_game_Finished", 1);
    struct Case {
        int numPlayers, left, right;
        const char* begin;
        const char* finish;
    };
    // The side size is mapped by a single test for three: 1, 4 and even 0 are reported as 2vs2.
    // The scores cover a win, a draw and a loss as seen from the left side.
    const Case cases[] = {
        {1, 1, 0, "Game_Begin_Game_2vs2", "Game_Game_2vs2_Won"},
        {2, 2, 2, "Game_Begin_Game_2vs2", "Game_Game_2vs2_Draw"},
        {3, 0, 3, "Game_Begin_Game_3vs3", "Game_Game_3vs3_Lost"},
        {4, 3, 1, "Game_Begin_Game_2vs2", "Game_Game_2vs2_Won"},
        {0, 1, 1, "Game_Begin_Game_2vs2", "Game_Game_2vs2_Draw"},
    };
    for (const Case& c : cases) {
        sdk_->events.clear();
        AnalyticsZun::BeginGame(c.numPlayers);
        AnalyticsZun::FinishGame(c.numPlayers, c.left, c.right);
        EXPECT_EQ(sdk_->Names(), (std::vector<std::string>{c.begin, c.finish})) << c.numPlayers;
    }
}

TEST_F(AnalyticsZunTest, TheFirstResultIsReportedAsWonDrawOrLost) {
    for (const auto& [left, right, result] :
         {std::tuple{2, 1, 1}, std::tuple{0, 0, 0}, std::tuple{0, 3, -1}}) {
        // Clearing the flag arms the first-match report again; without this only the first of the
        // three results would be sent.
        Prefs::SetInt("First_game_Finished", 0);
        sdk_->events.clear();
        AnalyticsZun::First_game_Finished(left, right);
        // Stops here if the result event is absent, since the next check indexes the second entry.
        // The first entry is the finished event.
        ASSERT_EQ(sdk_->events.size(), 2U);
        EXPECT_EQ(sdk_->events[1],
                  (Event{"Onboarding_First_game_Result", {{"Result", std::int64_t{result}}}}));
    }
}

// Compares whole events, so a number sent as text or the reverse would fail. The skill event
// carries the player as the text "305", while division and cash amounts travel as 64-bit integers.
TEST_F(AnalyticsZunTest, EventsCarryTheirParametersWithTheirKinds) {
    // UseSkill takes no argument; the player it reports comes from this preference.
    Prefs::SetInt("player_selected", 305);
    AnalyticsZun::UseSkill();
    AnalyticsZun::Win_Reward_SlotMachine("5Cash");
    AnalyticsZun::Event_Division_up(4);
    AnalyticsZun::GanaCash(10);
    AnalyticsZun::GastaCash(1, "LoseGame");
    AnalyticsZun::PartidoNoAcabado();
    AnalyticsZun::VideoVisto();
    AnalyticsZun::TiradaSinPremio();
    AnalyticsZun::Teammate_improvement();
    AnalyticsZun::Teammate_improvement_video();
    const std::string currency = "TovenyxCash";
    EXPECT_EQ(sdk_->events, (std::vector<Event>{
                                {"Game_Use_Skill", {{"Player", std::string("305")}}},
                                {"SlotMachine_Win_Reward", {{"Reward", std::string("5Cash")}}},
                                {"Achievement_Division_up", {{"Division_Number", std::int64_t{4}}}},
                                {names::kEventEarnVirtualCurrency,
                                 {{names::kParameterValue, std::int64_t{10}},
                                  {names::kParameterVirtualCurrencyName, currency}}},
                                {names::kEventSpendVirtualCurrency,
                                 {{names::kParameterItemName, std::string("LoseGame")},
                                  {names::kParameterValue, std::int64_t{1}},
                                  {names::kParameterVirtualCurrencyName, currency}}},
                                {"Game_Match_NotFinished", {}},
                                {"VIDEO_VISTO", {}},
                                {"Tirada_sin_premio", {}},
                                {"Teammate_improvement", {}},
                                {"Teammate_improvement_video", {}},
                            }));
}

// The second call for player 2 is dropped because the first one set the preference player_2.
// Player 3 has a key of its own and is still reported.
TEST_F(AnalyticsZunTest, APlayerUnlockIsSentOncePerPlayer) {
    AnalyticsZun::Event_Unlock_Player(2);
    AnalyticsZun::Event_Unlock_Player(2);
    AnalyticsZun::Event_Unlock_Player(3);
    EXPECT_EQ(sdk_->events,
              (std::vector<Event>{{"Achievement_Unlock_Player", {{"Player", std::int64_t{2}}}},
                                  {"Achievement_Unlock_Player", {{"Player", std::int64_t{3}}}}}));
    EXPECT_EQ(Prefs::GetInt("player_2"), 1);
}

// The one name given serves as both screen name and screen class, and is logged once more as an
// event without going through the scene.
TEST_F(AnalyticsZunTest, AScreenIsBothTheCurrentScreenAndAnEvent) {
    AnalyticsZun::LogScreen("SlotMachine");
    EXPECT_EQ(sdk_->screens,
              (std::vector<std::pair<std::string, std::string>>{{"SlotMachine", "SlotMachine"}}));
    EXPECT_EQ(sdk_->Names(), std::vector<std::string>{"SlotMachine"});
}

TEST_F(AnalyticsZunTest, TheOnboardingTimersFireOnceEverInGameTime) {
    StartUp();
    // Drops what start-up itself logged, so that the lists below hold timer events only.
    sdk_->events.clear();
    // One second short of the first limit nothing may have been sent. The next two seconds bring
    // the total to 61, just past 60, and a further 120 bring it to 181, just past 180.
    RunSeconds(59);
    EXPECT_TRUE(sdk_->events.empty());
    RunSeconds(2);
    EXPECT_EQ(sdk_->Names(), std::vector<std::string>{"Onboarding_60_secs_ingame"});
    EXPECT_EQ(Prefs::GetInt("sesenta"), 1);
    // The timers keep separate flags: the first one firing must leave the second still pending.
    EXPECT_EQ(Prefs::GetInt("cientoOchenta"), 0);
    RunSeconds(120);
    EXPECT_EQ(sdk_->Names(), (std::vector<std::string>{"Onboarding_60_secs_ingame",
                                                       "Onboarding_180_secs_ingame"}));
    EXPECT_EQ(Prefs::GetInt("cientoOchenta"), 1);
}

TEST_F(AnalyticsZunTest, ATimerWhoseEventWasSentIsNotStartedAgain) {
    // Marks the 60-second event as sent in an earlier run. The 181 seconds below pass both limits,
    // so only the 180-second event may appear.
    Prefs::SetInt("sesenta", 1);
    StartUp();
    sdk_->events.clear();
    RunSeconds(181);
    EXPECT_EQ(sdk_->Names(), std::vector<std::string>{"Onboarding_180_secs_ingame"});
}

// With dependencies available at the first check, no fix is needed and the workers need not be
// awaited: collection is on and the login event is logged once the start-up frames are over.
TEST_F(AnalyticsZunTest, AReadySdkIsEnabledAndLoggedIntoOnTheFirstFrame) {
    StartUp();
    ASSERT_NE(AnalyticsZun::instance, nullptr);
    EXPECT_EQ(AnalyticsZun::instance->dependencyStatus(), DependencyStatus::Available);
    EXPECT_TRUE(sdk_->collecting);
    ASSERT_EQ(sdk_->userProperties.size(), 1U);
    EXPECT_EQ(sdk_->userProperties[0].first, names::kUserPropertySignUpMethod);
    // Only the length of the value is checked, 32 characters, not its content.
    EXPECT_EQ(sdk_->userProperties[0].second.size(), 32U);
    EXPECT_EQ(sdk_->Names(), std::vector<std::string>{names::kEventLogin});
}

TEST_F(AnalyticsZunTest, AnSdkThatGetsReadyAfterItsFixIsThenStarted) {
    // The first check fails and leads to a fix, whose callback checks again and finds the SDK
    // ready.
    sdk_->statuses = {DependencyStatus::UnavailableMissing, DependencyStatus::Available};
    StartUp();
    // The second check and the login follow from the callback, so reading the results any earlier
    // would race with it.
    sdk_->WaitForWorkers();
    EXPECT_EQ(AnalyticsZun::instance->dependencyStatus(), DependencyStatus::Available);
    EXPECT_TRUE(sdk_->collecting);
    EXPECT_EQ(sdk_->Names(), std::vector<std::string>{names::kEventLogin});
}

TEST_F(AnalyticsZunTest, AnSdkThatStaysUnavailableIsOnlyLogged) {
    // The status differs after the fix, so the log line and dependencyStatus() show that the
    // second answer is the one kept. Collection stays off and no login is logged.
    sdk_->statuses = {DependencyStatus::UnavailableMissing,
                      DependencyStatus::UnavailablePermission};
    StartUp();
    sdk_->WaitForWorkers();
    EXPECT_EQ(AnalyticsZun::instance->dependencyStatus(), DependencyStatus::UnavailablePermission);
    EXPECT_FALSE(sdk_->collecting);
    EXPECT_TRUE(sdk_->events.empty());
    EXPECT_TRUE(
        log_.Has("error", "Could not resolve all analytics dependencies: UnavailablePermission"));
}

// Loading an empty scene replaces the one that created the object. It is found in the persistent
// scene afterwards, and the static instance still points to something.
TEST_F(AnalyticsZunTest, TheObjectOutlivesSceneChanges) {
    StartUp();
    engine_.scenes().RegisterScene("Home", [](engine::Scene&) {});
    engine_.scenes().LoadScene("Home");
    engine_.Frame(0.0);
    EXPECT_NE(AnalyticsZun::instance, nullptr);
    EXPECT_NE(engine_.scenes().persistentScene().Find("AnalyticsZun"), nullptr);
}

}  // namespace

namespace {

// No reporting method is called here: the events come from changes to the profile alone, which
// needs the component created by StartUp. The profile is reset first, so cash and division do not
// depend on earlier tests.
TEST_F(AnalyticsZunTest, ProfileChangesAreReportedWhileTheObjectLives) {
    profile::ElementosDelUsuario::ResetProcessState();
    StartUp();
    sdk_->events.clear();
    profile::ElementosDelUsuario::SumaCash(30);
    EXPECT_TRUE(profile::ElementosDelUsuario::CompraElemento("Argentina", 10));
    // Plays wins until the second division is reached, with a limit of 20 so that a progression
    // that stands still ends in a failed check and not in an endless loop.
    for (int win = 0; win < 20 && profile::ProgressionHelper::GetUserDivision() < 2; ++win) {
        profile::ProgressionHelper::WinGame();
    }
    const auto names = sdk_->Names();
    ASSERT_FALSE(names.empty());
    // The local variable hides the namespace alias of the same name, but a name before :: is
    // looked up among namespaces and types only, so names:: still means the alias.
    EXPECT_EQ(names.front(), names::kEventEarnVirtualCurrency);
    EXPECT_NE(std::find(names.begin(), names.end(), names::kEventSpendVirtualCurrency),
              names.end());
    // The loop stops as soon as the division changes, so that event is the last. Wins may log
    // others in between, which is why only the ends and the purchase are checked.
    EXPECT_EQ(names.back(), "Achievement_Division_up");
}

}  // namespace
