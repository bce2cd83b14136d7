/*
 * Plays whole matches in simulated time and checks what the manager, the players and the clock do
 * around kick-offs, goals, pauses and the end. A test first sets the static choices in
 * HomeManager, then calls StartMatch, and moves the match on with Frames or RunToKickOff. A goal
 * counts only once a kick-off has released the play, so RunToKickOff has to come before Score.
 * Waits are counted in ticks, fifty to a simulated second, and many checks sit just before and
 * just after the tick where something changes.
 */
#include <gtest/gtest.h>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Label.hpp"

namespace {

using match::GameManager;
using match::Team;
using shell::HomeManager;

// Goals go straight through the manager's static calls, so a test picks scorer and moment without
// moving the ball.
class MatchFlowTest : public MatchFixture {
  protected:
    // A goal a few ticks into the play, when the kick-off's last steps are over.
    void Score(Team scorer) {
        Frames(5);
        // A failed ASSERT returns from this helper only; the calling test would go on without the
        // goal.
        ASSERT_TRUE(manager->canScore);
        // The calls are crossed on purpose: AddScoreRight raises goalsLeft and AddScoreLeft raises
        // goalsRight.
        scorer == Team::Left ? GameManager::AddScoreRight() : GameManager::AddScoreLeft();
    }
};

TEST_F(MatchFlowTest, TheFirstKickOffCountsDownInSimulatedTimeAndReleasesEveryone) {
    // Minutes are not padded and seconds take two digits: 65 is one minute and 5 seconds, hence
    // 1:05.
    EXPECT_EQ(GameManager::FormatClock(120), "2:00");
    EXPECT_EQ(GameManager::FormatClock(65), "1:05");
    EXPECT_EQ(GameManager::FormatClock(9), "0:09");
    EXPECT_EQ(GameManager::FormatClock(0), "0:00");

    StartMatch();
    EXPECT_TRUE(manager->gamePaused);
    EXPECT_FALSE(manager->canScore);
    EXPECT_FALSE(player->canMove);
    // Ticks 155, 205 and 255 show 3, 2 and 1; tick 305 releases.
    Frames(153);
    EXPECT_FALSE(manager->waitPanel->activeSelf());
    // The frames of this test add up to 153 + 1 + 50 + 50 + 49 + 1 = 304; the release falls on
    // tick 305 because StartMatch has already used one.
    Frames(1);
    EXPECT_TRUE(manager->waitPanel->activeSelf());
    EXPECT_EQ(manager->waitTimer->text, "3");
    Frames(50);
    EXPECT_EQ(manager->waitTimer->text, "2");
    Frames(50);
    EXPECT_EQ(manager->waitTimer->text, "1");
    EXPECT_FALSE(player->canMove);
    EXPECT_EQ(manager->secondsElapsed, 0) << "the clock waits for the kick-off";
    Frames(49);
    EXPECT_FALSE(manager->gameStarted);
    Frames(1);
    EXPECT_TRUE(manager->gameStarted);
    EXPECT_FALSE(manager->gamePaused);
    EXPECT_TRUE(manager->canScore);
    EXPECT_FALSE(manager->waitPanel->activeSelf());
    EXPECT_TRUE(player->canMove);
    for (match::BotMovementZone* bot : manager->Bots()) {
        EXPECT_TRUE(bot->canMove);
    }
    EXPECT_EQ(ball->Transform().Position(), ball->startPos);
}

TEST_F(MatchFlowTest, TheRivalsLeadIsMarkedOneSecondIn) {
    StartMatch();
    // One second is 50 ticks, bracketed here by 49 frames and 51. The checks need two rivals at
    // least: with one, front and back would be the same bot.
    Frames(49);
    const auto rivals = Bots(Team::Right);
    EXPECT_FALSE(rivals.front()->principal);
    Frames(2);
    EXPECT_TRUE(rivals.front()->principal);
    EXPECT_FALSE(rivals.back()->principal);
}

TEST_F(MatchFlowTest, AfterAGoalTheSideThatConcededRestartsTwentyUnitsForward) {
    // Two a side give the user one mate; with one a side Bots(Team::Left) would be empty and
    // front() undefined.
    shell::HomeManager::NumPlayers = 2;
    HoldBots();
    StartMatch();
    RunToKickOff();
    const auto mate = Bots(Team::Left).front();
    const auto rival = Bots(Team::Right).front();
    const sim::FixedVec2 userMark = PointOf(player->startPos);
    const sim::FixedVec2 mateMark = PointOf(mate->startPos);
    const sim::FixedVec2 rivalMark = PointOf(rival->startPos);
    const sim::Fixed twenty(20);
    EXPECT_EQ(player->Transform().Position(), userMark) << "no shift before any goal";

    Score(Team::Right);
    EXPECT_FALSE(manager->canScore);
    // After a goal by the right team the two flags hold opposite values, so they can't stand in
    // for each other.
    EXPECT_TRUE(manager->isLastGoalLeft);
    EXPECT_FALSE(manager->ultimoGolIzquierda);
    Frames(kPlacedAfterGoalTicks + 2);
    // Only the conceding side moves, along x towards its rivals: a left mark at x = -30 would
    // become -10, and a right mark at 30 would become 10.
    EXPECT_EQ(player->Transform().Position(), userMark + sim::FixedVec2(twenty, 0));
    EXPECT_EQ(mate->Transform().Position(), mateMark + sim::FixedVec2(twenty, 0));
    EXPECT_EQ(rival->Transform().Position(), rivalMark);
    RunToKickOff();

    Score(Team::Left);
    Frames(kPlacedAfterGoalTicks + 2);
    // The shift follows the last goal and does not pile up: the left team is back on its plain
    // marks.
    EXPECT_EQ(player->Transform().Position(), userMark);
    EXPECT_EQ(mate->Transform().Position(), mateMark);
    EXPECT_EQ(rival->Transform().Position(), rivalMark - sim::FixedVec2(twenty, 0));
}

TEST_F(MatchFlowTest, AGoalDuringAKickOffSequenceDoesNotCount) {
    StartMatch();
    GameManager::AddScoreRight();
    EXPECT_EQ(manager->goalsLeft, 0) << "before the first kick-off";
    RunToKickOff();
    Score(Team::Left);
    // A hundred ticks land inside the sequence that follows the goal, where neither call may
    // change the score or its label.
    Frames(100);
    GameManager::AddScoreRight();
    GameManager::AddScoreLeft();
    EXPECT_EQ(manager->goalsLeft, 1);
    EXPECT_EQ(manager->goalsRight, 0);
    EXPECT_EQ(manager->scoreLeft->text, "1");
    Frames(kKickOffAfterGoalTicks);
    EXPECT_TRUE(manager->canScore);
}

TEST_F(MatchFlowTest, TheClockStandsDuringPausesAndTheSkillTimeMovesOnByThePause) {
    StartMatch();
    RunToKickOff();
    // 255 ticks are 5.1 seconds, so five are counted; the five ticks inside Score make it 5.2,
    // still five.
    Frames(255);
    EXPECT_EQ(manager->secondsElapsed, 5);
    player->skillStartedAt = engine::Time::realtimeSinceStartup();
    const float pressedAt = player->skillStartedAt;
    Score(Team::Left);
    const float pauseFrom = engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(manager->gamePaused);
    Frames(kKickOffAfterGoalTicks - 1);
    EXPECT_EQ(manager->secondsElapsed, 5);
    EXPECT_TRUE(manager->gamePaused);
    const float pause = engine::Time::realtimeSinceStartup() - pauseFrom;
    Frames(1);
    EXPECT_FALSE(manager->gamePaused);
    // The pause was measured one tick before the release, hence the extra kTick. With a press at
    // 10 s and a full pause of 6 s the start moves to 16 s, so the skill loses no time to the
    // pause. The five ticks of play inside Score still count against it.
    EXPECT_NEAR(player->skillStartedAt, pressedAt + pause + static_cast<float>(kTick), 1e-3F);
    EXPECT_FLOAT_EQ(manager->GetTimePaused(), 0.0F);
}

TEST_F(MatchFlowTest, TheThirdGoalEndsTheMatchAndTheResultScreenFollowsTwoSecondsLater) {
    StartMatch();
    for (int goal = 0; goal < 3; ++goal) {
        RunToKickOff();
        Score(Team::Left);
    }
    EXPECT_TRUE(manager->gameEnded);
    EXPECT_EQ(manager->goalsLeft, 3);
    EXPECT_TRUE(manager->goalPanel->activeSelf());
    EXPECT_TRUE(manager->rightConfeti->activeSelf());
    // Either of the two may appear, so the check accepts both.
    EXPECT_TRUE(manager->FullGoal->gameObject().activeSelf() ||
                manager->halfGoal->gameObject().activeSelf());
    EXPECT_FALSE(player->canMove);
    Frames(1);
    EXPECT_EQ(player->anim->currentState(), "Run") << "the user's character celebrates running";
    for (match::BotMovementZone* bot : manager->Bots()) {
        EXPECT_FALSE(bot->canMove);
        EXPECT_EQ(bot->anim->currentState(), bot->IsLeftSide() ? "Celebrate" : "Idle");
    }
    // 1 + 98 makes 99 ticks since the goal and two more make 101, on either side of the 100 that
    // are two seconds.
    Frames(98);
    EXPECT_FALSE(manager->finalScreen->activeSelf());
    Frames(2);
    EXPECT_TRUE(manager->finalScreen->activeSelf());
    EXPECT_FALSE(manager->mobileTouch->activeSelf());
    EXPECT_FALSE(manager->canvasMarcador->activeSelf());
    Frames(kKickOffAfterGoalTicks * 2);
    EXPECT_FALSE(player->canMove) << "nobody plays on behind the result screen";
    GameManager::AddScoreRight();
    EXPECT_EQ(manager->goalsLeft, 3);
}

TEST_F(MatchFlowTest, TheClockShowsZeroForOneCountedSecondBeforeTheEnd) {
    shell::HomeManager::NumPlayers = 2;
    // Nobody moves the ball, so the match lasts until the clock ends it.
    HoldBots();
    StartMatch();
    RunToKickOff();
    EXPECT_EQ(manager->timer->text, "2:00");
    // Alternating scorers give 1-0, 1-1, 2-1 and 2-2; a third goal for one side would end the
    // match before the clock could.
    Score(Team::Left);
    RunToKickOff();
    Score(Team::Right);
    RunToKickOff();
    Score(Team::Left);
    RunToKickOff();
    Score(Team::Right);
    RunToKickOff();
    // The bound is 6000 ticks, the full two minutes, so a clock that stands still fails the check
    // below and does not hang the test.
    for (int i = 0; i < 50 * 120 && manager->timer->text != "0:00"; ++i) {
        Frames(1);
    }
    ASSERT_EQ(manager->timer->text, "0:00");
    EXPECT_EQ(manager->goalsLeft + manager->goalsRight, 4);
    EXPECT_EQ(manager->secondsElapsed, 120);
    // 0:00 appears at 120 counted seconds, and the match ends with the next one, 50 ticks on. By
    // then 121 seconds are counted, and the label must stay at 0:00 and not go below it.
    Frames(49);
    EXPECT_FALSE(manager->gameEnded);
    EXPECT_EQ(manager->timer->text, "0:00");
    Frames(2);
    EXPECT_TRUE(manager->gameEnded);
    EXPECT_EQ(manager->timer->text, "0:00");
    // 2-2: a draw, everybody idle.
    Frames(10);
    EXPECT_EQ(player->anim->currentState(), "Idle");
    for (match::BotMovementZone* bot : manager->Bots()) {
        EXPECT_EQ(bot->anim->currentState(), "Idle");
    }
}

TEST_F(MatchFlowTest, ADailyChallengeIsWonAtOnceByTheUsersGoalAndLostAtTheClock) {
    shell::HomeManager::dailyChallenge = true;
    shell::HomeManager::NumPlayers = 1;
    StartMatch();
    // A challenge waits behind its pop-up until IrRespawn, so this call has to come before
    // RunToKickOff.
    manager->IrRespawn();
    RunToKickOff();
    EXPECT_EQ(manager->timer->text, "0:30");
    // From 0:30 to 0:12 is 18 seconds, well within the 20 seconds of ticks allowed here.
    for (int i = 0; i < 50 * 20 && manager->timer->text != "0:12"; ++i) {
        Frames(1);
    }
    EXPECT_EQ(manager->secondsElapsed, 18);
    Score(Team::Left);
    EXPECT_TRUE(manager->gameEnded);
    EXPECT_FALSE(manager->halfGoal->gameObject().activeSelf());
    EXPECT_FALSE(manager->FullGoal->gameObject().activeSelf());

    StartMatch();
    manager->IrRespawn();
    RunToKickOff();
    Score(Team::Right);
    EXPECT_FALSE(manager->gameEnded) << "the rivals' goals only restart the play";
    RunToKickOff();
    for (int i = 0; i < 50 * 40 && !manager->gameEnded; ++i) {
        Frames(1);
    }
    EXPECT_TRUE(manager->gameEnded);
    EXPECT_EQ(manager->secondsElapsed, 31) << "one second past 0:00";
}

TEST_F(MatchFlowTest, AWonChallengeStaysFrozenBehindItsResultScreen) {
    shell::HomeManager::dailyChallenge = true;
    shell::HomeManager::NumPlayers = 3;
    StartMatch();
    manager->IrRespawn();
    RunToKickOff();
    Score(Team::Left);
    ASSERT_TRUE(manager->gameEnded);
    const std::vector<match::BotMovementZone*> bots = manager->Bots();
    // Three rivals and no mates. The size check also keeps the inner loop below from passing over
    // an empty list.
    ASSERT_EQ(bots.size(), 3U);
    const sim::FixedVec2 userAt = player->Transform().Position();
    // Well past the moment a kick-off would have counted down and released everyone.
    for (int i = 0; i < kKickOffAfterGoalTicks + 100; ++i) {
        Frames(1);
        // Checked on each tick, because a release that lasted a moment would be missed by a single
        // look at the end.
        ASSERT_FALSE(manager->waitPanel->activeSelf()) << "tick " << i;
        ASSERT_FALSE(player->canMove) << "tick " << i;
        for (const match::BotMovementZone* bot : bots) {
            ASSERT_FALSE(bot->canMove) << "tick " << i;
        }
    }
    EXPECT_TRUE(manager->finalScreen->activeSelf());
    EXPECT_TRUE(manager->gamePaused);
    EXPECT_EQ(player->Transform().Position(), userAt) << "nobody is put back on a mark";
}

TEST_F(MatchFlowTest, TheTutorialStopsAtTheSpotShootsOnTheSecondFingerAndEndsWithAGoal) {
    // Zero makes the next match the tutorial, which plays without bots and sets the chosen 3 aside
    // until its goal.
    engine::Prefs::SetInt("primeraPartida", 0);
    shell::HomeManager::NumPlayers = 3;
    StartMatch();
    RunToKickOff();
    EXPECT_TRUE(manager->advanceTutorialPart1->activeSelf());
    // Run at the ball until the spot around it stops the player.
    for (int i = 0; i < 500 && player->canMove; ++i) {
        const sim::FixedVec2 toBall =
            (ball->Transform().Position() - player->Transform().Position()).Normalized();
        engine.input().SetAxis("Horizontal", toBall.x.ToFloat());
        engine.input().SetAxis("Vertical", toBall.y.ToFloat());
        Frames(1);
    }
    EXPECT_FALSE(player->canMove);
    EXPECT_TRUE(manager->advanceTutorialPart2->activeSelf());
    const sim::Fixed gap =
        sim::FixedVec2::Distance(player->Transform().Position(), ball->Transform().Position());
    // The stop lies between two bounds: near enough to shoot, yet more than 1.5 units from the
    // ball's centre.
    EXPECT_LT(gap, player->shootDistance);
    EXPECT_GT(gap, sim::Fixed::FromDouble(1.5)) << "stopped short of touching the ball";
    engine.input().SetAxis("Horizontal", 0.0F);
    engine.input().SetAxis("Vertical", 0.0F);
    // Two touches held for a single frame give the shot; the count goes back to zero so that later
    // frames do not press again.
    engine.input().SetTouchCount(2);
    Frames(1);
    engine.input().SetTouchCount(0);
    EXPECT_TRUE(player->canMove);
    EXPECT_GT(ball->Body().Velocity().x, sim::Fixed(20)) << "the shot fired";
    EXPECT_FALSE(manager->advanceTutorialPart1->activeSelf());
    EXPECT_FALSE(manager->advanceTutorialPart2->activeSelf());

    // Kept only to compare addresses: the scene may be gone by the last check, so the pointer must
    // not be followed.
    engine::Scene* tutorial = scene;
    // Called directly and not through Score, so no extra ticks run and the 149 and 151 frames
    // below bracket three seconds, 150 ticks, from the goal itself.
    GameManager::AddScoreRight();
    EXPECT_EQ(shell::HomeManager::NumPlayers, 3) << "the chosen mode comes back";
    Frames(149);
    EXPECT_EQ(engine.scenes().activeScene(), tutorial);
    Frames(2);
    EXPECT_NE(engine.scenes().activeScene(), tutorial);
}

}  // namespace
