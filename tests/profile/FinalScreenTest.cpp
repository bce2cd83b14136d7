/*
 * Plays matches to a chosen score and checks the result screen that follows: the rewards stored in
 * Prefs, the labels, the poses, the buttons on offer and the rewarded videos. A test writes its
 * starting state to Prefs and to the static fields of HomeManager, calls EndAt, then reads the
 * screen through `screen` and the balances through Prefs. That order matters, because EndAt starts
 * a new match and replaces `screen`, so one test can run through several results. Videos are
 * answered by a fake whose Close tells how the video ended, and AdsZun stands between it and the
 * screen.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../match/MatchFixture.hpp"

#include "engine/LocalDateTime.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "platform/FakeVideos.hpp"
#include "platform/GamesServiceSdk.hpp"
#include "profile/Bailes.hpp"
#include "profile/FinalScreen.hpp"
#include "profile/ProgressionHelper.hpp"
#include "shell/AdsZun.hpp"

namespace {

using engine::Prefs;
using profile::FinalScreen;

// Keeps the scores the result screen reports.
class RecordingGamesService : public platform::GamesServiceSdk {
  public:
    // The board's id is dropped, so a test can tell how many scores were sent and their values,
    // but not to which board.
    void ReportScore(const platform::Secret& /*leaderboardId*/, std::int64_t score) override {
        scores.push_back(score);
    }
    std::vector<std::int64_t> scores;
};

using test_support::FakeVideos;

// Object names under the Botones node of the screen. Offered looks up these names alone, so a
// button missing from this list would go unnoticed by the tests.
const char* const kButtons[] = {"DoblarRecompensa", "RecuperaCash", "ReintentarReto",
                                "ContinuarReto", "GoHome"};

// A match of the "Game" scene brought to its end with a chosen score, and the result screen on
// it. The profile stands in division 5 (60 stars to go up) with 30 stars and 20 cash, so that
// every reward shows in the stars and the cash without a promotion.
class FinalScreenTest : public MatchFixture {
  protected:
    // The members `games` and `videos` have initialisers in the class, so they exist before this
    // body runs and can be installed here. AdsZun's process state is reset before the new
    // component is added, so nothing from an earlier test is carried into it.
    FinalScreenTest() {
        // The clock is fixed because the stars lost are counted by day. 10 April is day 100 of
        // 2023 (31 + 28 + 31 + 10), the value the daily cap test stores under "hoy".
        engine::LocalDateTime::SetClock(
            [] { return *engine::LocalDateTime::FromCivil(2023, 4, 10, 18); });
        // The tests that go home need a scene to arrive in; one marker object is enough, since
        // they check the active scene's name and who still receives rewards.
        engine.scenes().RegisterScene(FinalScreen::kHomeScene,
                                      [](engine::Scene& home) { home.CreateObject("HomeMarker"); });
        Prefs::SetString("user_name", "Marta");
        Prefs::SetString("rival_name", "Los Tigres");
        Prefs::SetInt("user_division", 5);
        Prefs::SetInt("user_stars", 30);
        Prefs::SetInt("cash", 20);
        Prefs::SetString("user_baile_name", "Kiss");
        HoldBots();
        platform::GamesServiceSdk::Install(games);
        platform::RewardedVideoSdk::Install(videos);
        shell::AdsZun::ResetProcessState();
        engine.scenes().persistentScene().CreateObject("Services").AddComponent<shell::AdsZun>();
    }
    ~FinalScreenTest() override {
        // The clock and both services are installed process-wide, so they are taken out again
        // before the next test in the same process.
        engine::LocalDateTime::SetClock(nullptr);
        platform::GamesServiceSdk::Install(nullptr);
        platform::RewardedVideoSdk::Install(nullptr);
    }

    // Plays up to the result screen's first frame after the match ends at this score.
    void EndAt(int left, int right) {
        // The goals are written after the match has started and just before its end is asked for,
        // so no goal has to be played.
        StartMatch();
        manager->goalsLeft = left;
        manager->goalsRight = right;
        manager->ShowFinalScreen();
        // The screen may open some frames after ShowFinalScreen. The limit of 200 frames turns a
        // screen that never opens into a failed test instead of an endless loop.
        for (int i = 0; i < 200 && !manager->finalScreen->activeSelf(); ++i) {
            Frames(1);
        }
        // gtest's ASSERT macros need a function that returns void, which is why EndAt hands its
        // result over in `screen` and does not return it.
        ASSERT_TRUE(manager->finalScreen->activeSelf());
        Frames(1);
        screen = manager->finalScreen->GetComponent<FinalScreen>();
        ASSERT_NE(screen, nullptr);
    }

    engine::GameObject& Button(const std::string& name) const {
        engine::GameObject* button = scene->Find("CanvasFinal/FinalScreen/Botones/" + name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    // Uses activeInHierarchy, so a button under a hidden parent counts as not offered. The set
    // makes the comparison independent of the order of the buttons.
    std::set<std::string> Offered() const {
        std::set<std::string> shown;
        for (const char* name : kButtons) {
            if (Button(name).activeInHierarchy()) {
                shown.insert(name);
            }
        }
        return shown;
    }

    void Tap(const std::string& name) { Button(name).GetComponent<engine::Button>()->Press(); }

    // A label that is null or hidden, itself or through a parent, reads as "-". One comparison
    // thus checks both the words and whether they are on show.
    static std::string Text(const engine::Label* label) {
        return label != nullptr && label->gameObject().activeInHierarchy() ? label->text : "-";
    }

    FinalScreen* screen = nullptr;
    std::shared_ptr<RecordingGamesService> games = std::make_shared<RecordingGamesService>();
    std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
};

// One row of the table: the match and the stored state first, then what must come out. The rows
// are filled by position, so a field added or moved here has to be added or moved in every row.
struct Result {
    const char* what;
    int left;
    int right;
    bool daily;
    // Goes to HomeManager::NumPlayers, also in rows outside the challenge. In the challenge it is
    // the stage, with 3 as the last one.
    int stage;
    // How many double rewards are in stock before the match; the two fields ending in After tell
    // how many must be left.
    int dobleExperiencia;
    int dobleCash;
    // Expected.
    const char* marcador;
    int stars;
    // `cash` is the balance afterwards and `cashText` the change shown: from 20, a plain win gives
    // 22 and "2", a defeat 19 and "-1".
    int cash;
    const char* cashText;
    const char* pointsText;
    std::set<std::string> offered;
    int dobleExperienciaAfter;
    int dobleCashAfter;
    // The user's goals added to golesTotales. They stop at three like the score on show: 5 - 2 is
    // shown as "3 - 2" and adds 3.
    int goalsCounted;
};

// Draws outside the challenge and its won last stage offer the same two buttons. It has to stand
// above the table, whose rows copy it during start-up in the order of definition.
const std::set<std::string> kAfterWin = {"DoblarRecompensa", "GoHome"};

// Plain results pay 10 stars and 2 cash for a win, 5 and 1 for a draw, and take 5 and 1 for a
// defeat. A won stage brings 5 cash more, 2 + 5 = 7. With both doubles in stock the cash is three
// times the plain amount: 6 for a win, 3 for a draw. The challenge rows and the defeat leave the
// stock of doubles as it was.
const Result kResults[] = {
    {"a win", 3, 1, false, 2, 0, 0, "3 - 1", 40, 22, "2", "You won 10 stars", kAfterWin, 0, 0, 3},
    {"a 5-2 win with double stars and double cash", 5, 2, false, 2, 2, 1, "3 - 2", 50, 26, "6",
     "You won 20 stars", kAfterWin, 1, 0, 3},
    {"a win with double cash", 2, 0, false, 4, 0, 3, "2 - 0", 40, 24, "4", "You won 10 stars",
     kAfterWin, 0, 2, 2},
    {"a won first stage of the challenge",
     1,
     0,
     true,
     1,
     0,
     1,
     "1 - 0",
     40,
     27,
     "7",
     "You won 10 stars",
     {"DoblarRecompensa", "ContinuarReto"},
     0,
     1,
     1},
    {"a lost stage of the challenge, double stars kept",
     1,
     2,
     true,
     2,
     1,
     0,
     "1 - 2",
     25,
     19,
     "-1",
     "Challenge failed! Try again.",
     {"RecuperaCash", "ReintentarReto", "GoHome"},
     1,
     0,
     1},
    {"the won last stage of the challenge", 1, 0, true, 3, 0, 0, "1 - 0", 40, 27, "7",
     "You won 10 stars", kAfterWin, 0, 0, 1},
    {"a 4-4 draw", 4, 4, false, 3, 0, 0, "3 - 3", 35, 21, "1", "You won 5 stars", kAfterWin, 0, 0,
     3},
    {"a draw with double stars and double cash", 1, 1, false, 1, 1, 1, "1 - 1", 40, 23, "3",
     "You won 10 stars", kAfterWin, 0, 0, 1},
    {"a drawn stage of the challenge",
     0,
     0,
     true,
     2,
     0,
     2,
     "0 - 0",
     35,
     21,
     "1",
     "Challenge failed! Try again.",
     {"ReintentarReto", "GoHome"},
     0,
     2,
     0},
    {"a defeat, which uses up no double reward",
     0,
     3,
     false,
     2,
     1,
     1,
     "0 - 3",
     25,
     19,
     "-1",
     "You lost 5 stars",
     {"RecuperaCash", "GoHome"},
     1,
     1,
     0},
};

TEST_F(FinalScreenTest, EachResultPaysShowsAndOffersWhatItShould) {
    for (const Result& c : kResults) {
        SCOPED_TRACE(c.what);
        shell::HomeManager::dailyChallenge = c.daily;
        shell::HomeManager::NumPlayers = c.stage;
        // The row before has changed these values, so they are written again for each row;
        // otherwise the rewards would add up from row to row.
        Prefs::SetInt("user_stars", 30);
        Prefs::SetInt("cash", 20);
        Prefs::SetInt("golesTotales", 7);
        Prefs::SetInt("dobleExperiencia", c.dobleExperiencia);
        Prefs::SetInt("dobleCash", c.dobleCash);
        Prefs::SetInt("partidoTerminado", 1);
        EndAt(c.left, c.right);

        EXPECT_EQ(Text(screen->marcador), c.marcador);
        EXPECT_EQ(Prefs::GetInt("user_stars"), c.stars);
        EXPECT_EQ(Prefs::GetInt("cash"), c.cash);
        EXPECT_EQ(Text(screen->cashText), c.cashText);
        EXPECT_EQ(Text(screen->pointsText), c.pointsText);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(Prefs::GetInt("dobleExperiencia"), c.dobleExperienciaAfter);
        EXPECT_EQ(Prefs::GetInt("dobleCash"), c.dobleCashAfter);
        EXPECT_EQ(Prefs::GetInt("golesTotales"), 7 + c.goalsCounted);
        // Comparing the whole vector also proves that the result reported just one score. After a
        // 3 - 1 win it holds 10, the 7 goals stored before plus 3.
        EXPECT_EQ(games->scores, std::vector<std::int64_t>{7 + c.goalsCounted})
            << "the goal total goes to the leaderboard";
        games->scores.clear();
        EXPECT_EQ(Prefs::GetInt("partidoTerminado"), 1) << "the match is no longer in progress";
        EXPECT_EQ(Text(screen->divisionText), "Div. 5");
        // Division 5 asks for 60 stars, so 40 stars read "40/60" and put the slider at two thirds.
        EXPECT_EQ(Text(screen->progressBarText), std::to_string(c.stars) + "/60");
        EXPECT_FLOAT_EQ(screen->slide->value(), static_cast<float>(c.stars) / 60.0F);
        EXPECT_EQ(Text(screen->nombreIzquierda), "Marta");
        EXPECT_EQ(Text(screen->nombreDerecha), "Los Tigres");
        EXPECT_EQ(Text(screen->userNametext), "Marta");
        EXPECT_EQ(Text(screen->tiempo), manager->timer->text);
        EXPECT_FALSE(manager->canvasMarcador->activeInHierarchy());
        EXPECT_FALSE(manager->goalPanel->activeInHierarchy());
    }
}

TEST_F(FinalScreenTest, TheTitlesBackgroundAndPosesFollowTheResult) {
    struct Case {
        int left;
        int right;
        const char* userTitle;
        const char* centreTitle;
        const char* rivalTitle;
        // A pointer to member rather than a sprite, because each EndAt brings another screen and
        // the picture must be read from the one now open.
        std::shared_ptr<const engine::Sprite> FinalScreen::*background;
        std::set<std::string> userPoses;
        std::set<std::string> rivalPoses;
        bool userConfetti;
        bool rivalConfetti;
    };
    // A beaten or tired character may take one of several poses, so the tests accept a set. The
    // winning user dances the one stored in user_baile_name, "Kiss", while a winning rival may use
    // any of the celebration states.
    const std::set<std::string> beaten = {"perder1", "Perder2"};
    const std::set<std::string> tired = {"empate1cansao", "empate2"};
    const std::set<std::string> dances(profile::Bailes::kCelebrationStates.begin(),
                                       profile::Bailes::kCelebrationStates.end());
    const Case cases[] = {
        {2, 1, "Victory!", "-", "Defeat", &FinalScreen::winBg, {"Kiss"}, beaten, true, false},
        {2, 2, "-", "Draw", "-", &FinalScreen::empateBg, tired, tired, false, false},
        {0, 1, "Defeat", "-", "Victory!", &FinalScreen::loseBg, beaten, dances, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " - " + std::to_string(c.right));
        EndAt(c.left, c.right);
        // On a draw this picks the defeat title and expects it hidden. With 2 - 1 it reads
        // victoryText on the left and, further down, DerrotaTextDerecha on the right.
        EXPECT_EQ(Text(c.left > c.right ? screen->victoryText : screen->DerrotaText),
                  c.left == c.right ? "-" : c.userTitle);
        EXPECT_EQ(Text(screen->empateText), c.centreTitle);
        EXPECT_EQ(Text(c.left < c.right ? screen->victoryTextDerecha : screen->DerrotaTextDerecha),
                  c.left == c.right ? "-" : c.rivalTitle);
        // Counting the titles catches one left on beside the right ones: a draw shows the centre
        // title alone, any other result one on each side.
        int shownTitles = 0;
        for (const engine::Label* title :
             {screen->victoryText, screen->DerrotaText, screen->empateText,
              screen->victoryTextDerecha, screen->DerrotaTextDerecha}) {
            shownTitles += title->gameObject().activeInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shownTitles, c.left == c.right ? 1 : 2);
        EXPECT_EQ(screen->bgImage->sprite, (*screen).*c.background);
        EXPECT_TRUE(c.userPoses.contains(screen->usuarioAnimator->currentState()))
            << screen->usuarioAnimator->currentState();
        EXPECT_TRUE(c.rivalPoses.contains(screen->rivalAnimator->currentState()))
            << screen->rivalAnimator->currentState();
        EXPECT_EQ(screen->LeftConfettiObj->activeSelf(), c.userConfetti);
        EXPECT_EQ(screen->RightConfettiObj->activeSelf(), c.rivalConfetti);
        EXPECT_FLOAT_EQ(manager->luzPrincipal->intensity, 1.0F);
    }
}

// The fortieth defeat of a day still takes its stars, and says so; from the forty-first on none
// are taken and none are shown lost.
// The tutorial has nobody on the right: when its clock runs out the result shows the user
// alone, and the next result, of a match against a rival, shows the rival again.
TEST_F(FinalScreenTest, ATutorialThatRunsOutShowsNoRival) {
    // The stored 0 makes the first match the tutorial. The test changes nothing but rival_name
    // before the second match, which must then no longer be a tutorial.
    Prefs::SetInt("primeraPartida", 0);
    Prefs::SetString("rival_name", "");
    EndAt(0, 0);
    ASSERT_TRUE(manager->isTutorial);
    EXPECT_FALSE(screen->rivalAnimator->gameObject().activeInHierarchy());
    EXPECT_EQ(Text(screen->nombreDerecha), "-");
    EXPECT_TRUE(screen->usuarioAnimator->gameObject().activeInHierarchy());
    EXPECT_EQ(Text(screen->nombreIzquierda), "Marta");

    Prefs::SetString("rival_name", "Los Tigres");
    EndAt(0, 0);
    ASSERT_FALSE(manager->isTutorial);
    EXPECT_TRUE(screen->rivalAnimator->gameObject().activeInHierarchy());
    EXPECT_EQ(Text(screen->nombreDerecha), "Los Tigres");
}

TEST_F(FinalScreenTest, TheDefeatsPastTheDailyCapShowNoStarsLost) {
    // 195 stars lost is 39 defeats of 5. The next one brings the day to 200 and is still charged,
    // 30 to 25; the one after it must leave 25 and show 0. The stored day has to match the fixed
    // clock for the 195 to count.
    Prefs::SetString("hoy", "100");
    Prefs::SetInt("puntos_perdidos_hoy", 195);
    EndAt(0, 2);
    EXPECT_EQ(Text(screen->pointsText), "You lost 5 stars");
    EXPECT_EQ(Prefs::GetInt("user_stars"), 25);
    EndAt(1, 2);
    EXPECT_EQ(Text(screen->pointsText), "You lost 0 stars");
    EXPECT_EQ(Prefs::GetInt("user_stars"), 25);
}

// A defeat takes no cash from an empty purse, and the result says so.
TEST_F(FinalScreenTest, ADefeatWithNoCashLeftShowsNoneTaken) {
    // With nothing to take, the label must show the change that really happened, 0, and not the
    // usual -1.
    Prefs::SetInt("cash", 0);
    EndAt(0, 1);
    EXPECT_EQ(Prefs::GetInt("cash"), 0);
    EXPECT_EQ(Text(screen->cashText), "0");
}

// Calls the reward directly, without a video. A win goes from 40 stars and 22 cash to 50 and 26, a
// draw from 35 and 21 to 40 and 23, and a won stage keeps its 40 stars while its cash goes from 27
// to 32.
TEST_F(FinalScreenTest, TheDoubledRewardPaysOnceMoreAndTheButtonGoes) {
    struct Case {
        const char* what;
        int left;
        int right;
        bool daily;
        int stars;
        int cash;
    };
    // After the result itself: 40 stars and 22 cash for a win, 35 and 21 for a draw, 27 cash
    // for a won stage.
    const Case cases[] = {
        {"a win", 2, 0, false, 50, 26},
        {"a draw", 1, 1, false, 40, 23},
        {"a won stage of the challenge: cash only", 1, 0, true, 40, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell::HomeManager::dailyChallenge = c.daily;
        shell::HomeManager::NumPlayers = 1;
        Prefs::SetInt("user_stars", 30);
        Prefs::SetInt("cash", 20);
        EndAt(c.left, c.right);
        screen->GoHomeDoblarRecompensa();
        Frames(1);
        EXPECT_EQ(Prefs::GetInt("user_stars"), c.stars);
        EXPECT_EQ(Prefs::GetInt("cash"), c.cash);
        EXPECT_FALSE(Button("DoblarRecompensa").activeSelf());
        EXPECT_EQ(Text(screen->cashText), c.daily            ? "7"
                                          : c.left > c.right ? "2"
                                                             : "1")
            << "the labels keep what the result paid";
    }
}

TEST_F(FinalScreenTest, TheChallengeGoesOnStageByStageAndAStageCanBeTriedAgain) {
    shell::HomeManager::dailyChallenge = true;
    shell::HomeManager::NumPlayers = 1;
    EndAt(1, 0);
    // Winning stage 1 must raise NumPlayers to 2 and load the "Game" scene again; the frame that
    // follows lets the change of scene happen.
    Tap("ContinuarReto");
    Frames(1);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Game");
    EXPECT_EQ(shell::HomeManager::NumPlayers, 2);
    // The fixture's pointer still names the manager of the match that was left, so it is taken
    // again from the new scene before anything is read through it.
    manager = match::GameManager::instance;
    EXPECT_EQ(manager->gameMaxTime, 25);
    EXPECT_EQ(manager->Bots().size(), 2U);
    EXPECT_FALSE(manager->finalScreen->activeSelf()) << "a new match, its result still to come";

    EndAt(0, 0);
    // A draw does not pass a stage, so the retry applies here too. It is called directly, and the
    // stage number must stay at 2.
    screen->ReintentarRetoCallback();
    Frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
    EXPECT_EQ(shell::HomeManager::NumPlayers, 2) << "the same stage again";
    EXPECT_TRUE(shell::HomeManager::dailyChallenge);

    EndAt(0, 1);
    Tap("GoHome");
    Frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Home");
}

TEST_F(FinalScreenTest, EachVideoAsksForItsPlacementAndOnlyOneWatchedToTheEndPays) {
    using Result = platform::RewardedVideoSdk::Result;
    struct Case {
        const char* button;
        int left;
        int right;
        bool daily;
        const char* placement;
        // After the result itself, and once the video was watched to the end.
        int cash;
        int cashPaid;
        bool reloads;
    };
    const Case cases[] = {
        {"DoblarRecompensa", 1, 0, false, "rv_doblerecompensa_finpartido", 22, 26, false},
        {"RecuperaCash", 0, 1, false, "rv_recuperarcash_perderpartido", 19, 20, false},
        {"ReintentarReto", 0, 1, true, "rv_dailychallenge", 19, 19, true},
    };
    for (const Case& c : cases) {
        for (const Result ending : {Result::Skipped, Result::Failed, Result::Finished}) {
            SCOPED_TRACE(std::string(c.button) + (ending == Result::Finished  ? " finished"
                                                  : ending == Result::Skipped ? " skipped"
                                                                              : " failed"));
            shell::HomeManager::dailyChallenge = c.daily;
            // Cleared before each video, so the check further down proves that this video set it.
            // It is expected to be set however the video ended, skipped and failed ones included.
            shell::HomeManager::NoInterstitial = false;
            Prefs::SetInt("cash", 20);
            EndAt(c.left, c.right);
            const bool finished = ending == Result::Finished;
            Tap(c.button);
            ASSERT_EQ(videos->placements.back(), c.placement);
            videos->Close(ending);
            Frames(1);
            EXPECT_EQ(Prefs::GetInt("cash"), finished ? c.cashPaid : c.cash);
            // A reloaded scene has a new manager, so comparing the two pointers tells whether the
            // stage was started again.
            EXPECT_EQ(match::GameManager::instance != manager, finished && c.reloads)
                << "only a watched retry starts the stage again";
            // The checks below look at the buttons of the open screen, which is gone once a
            // watched retry has loaded the scene again.
            if (c.reloads) {
                continue;
            }
            EXPECT_TRUE(shell::HomeManager::NoInterstitial);
            // The doubling stays on offer until it is paid; winning the cash back is offered once.
            const bool stillOffered = std::string(c.button) == "DoblarRecompensa" && !finished;
            EXPECT_EQ(Button(c.button).activeSelf(), stillOffered);
        }
    }
    // Out of its scene the screen takes no more rewards.
    shell::HomeManager::dailyChallenge = false;
    // While the screen is open it is the receiver of the doubling reward. Leaving for home must
    // clear that entry, or a later reward would be sent to a screen that no longer exists.
    EndAt(1, 0);
    EXPECT_EQ(shell::AdsZun::ReceiverFor(shell::AdsType::DOBLAR), screen);
    Tap("GoHome");
    Frames(1);
    ASSERT_EQ(engine.scenes().activeSceneName(), "Home");
    EXPECT_EQ(shell::AdsZun::ReceiverFor(shell::AdsType::DOBLAR), nullptr);
}

}  // namespace
