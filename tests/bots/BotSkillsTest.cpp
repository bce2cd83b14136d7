/*
 * Checks how the rivals' lead computer player picks, times, fires and ends its skill. A test
 * starts the match, runs to the kick-off and then sets the lead's countdown by hand.
 * ClearUntilFired next puts the ball in danger and asks the lead to clear it until the skill goes
 * off. The outcome is read from the lead's own fields, its body, the ball's trail and the
 * manager's icons. StartMatch has to come first, because it fills the lists of bots that the
 * helpers search.
 */
#include <gtest/gtest.h>

#include "BotFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "match/SkillType.hpp"
#include "profile/PrefsKeys.hpp"

namespace {

using match::BotMovementZone;
using match::SkillType;
using sim::Fixed;

class BotSkills : public BotFixture {
  protected:
    BotMovementZone* Lead() const {
        for (BotMovementZone* bot : right) {
            if (bot->principal) {
                return bot;
            }
        }
        return nullptr;
    }

    // The ball 8 units in front of the rivals' goal, running straight at it.
    void BallRunningAtTheRivalsGoal() {
        Put(*ball, 20.0, 0.0);
        ball->Body().SetVelocity({Fixed(10), Fixed(0)});
    }

    // Asks the lead to clear the ball up to `times` times, until it fires.
    int ClearUntilFired(BotMovementZone& lead, int times) {
        // Returns the number of the ask that fired, counted from 1, so that 0 can mean it never
        // did. The lead must not be using its skill already, or the first ask would count as a
        // hit. The ball is put back before each ask, so all of them face the same threat.
        for (int i = 1; i <= times; ++i) {
            BallRunningAtTheRivalsGoal();
            lead.ShouldClearTheBall();
            if (lead.pressedSkill) {
                return i;
            }
        }
        return 0;
    }

    bool Shown(engine::GameObject* icon) const { return icon->activeSelf(); }
};

TEST_F(BotSkills, TheSkillAndItsTimingFollowTheUsersDivision) {
    struct Case {
        int division;
        SkillType skill;
        float seconds;
        bool everyTick;
    };
    // The rows sit on both sides of the changes at 10 and 20. Division 35 shows that the skill
    // does not simply move on with the division: the attracting one comes back between 20 and 40.
    const Case cases[] = {
        {1, SkillType::GiantPlayer, 5.0F, false},
        {9, SkillType::GiantPlayer, 5.0F, false},
        {10, SkillType::AttracktBallToPlayer, 3.0F, true},
        {19, SkillType::AttracktBallToPlayer, 3.0F, true},
        {20, SkillType::SuperSpeed, 5.0F, false},
        {35, SkillType::AttracktBallToPlayer, 3.0F, true},
        {40, SkillType::SuperSpeed, 5.0F, false},
        {99, SkillType::SuperSpeed, 5.0F, false},
    };
    StartMatch(1);
    // The strength upgrade lengthens only the user's uses.
    engine::Prefs::SetInt(profile::PrefsKeys::kNivelFuerza, 6);
    BotMovementZone& bot = *right.front();
    for (const Case& c : cases) {
        // The same bot is asked again for each row, so the call must overwrite all three fields.
        // From 19 to 20, for instance, callEveryFrameSkill has to go back to false.
        engine::Prefs::SetInt(profile::PrefsKeys::kUserDivision, c.division);
        bot.SkillAleatoria();
        EXPECT_EQ(bot.skillSelected, c.skill) << "division " << c.division;
        EXPECT_FLOAT_EQ(bot.skillTime, c.seconds) << "division " << c.division;
        EXPECT_EQ(bot.callEveryFrameSkill, c.everyTick) << "division " << c.division;
    }
}

TEST_F(BotSkills, OnlyTheRivalsLeadCountsDownAndOnlyWhileItPlays) {
    StartMatch(2);
    RunToKickOff();
    Frames(100);
    BotMovementZone* lead = Lead();
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead, right.front());
    // The countdown starts at 1200, and 100 frames may take off at most 100, which leaves 1100 to
    // 1199.
    EXPECT_LT(lead->tiempoEspera, 1200);
    EXPECT_GE(lead->tiempoEspera, 1200 - 100);
    for (BotMovementZone* bot : left) {
        EXPECT_EQ(bot->tiempoEspera, 1200);
    }
    EXPECT_EQ(right.back()->tiempoEspera, 1200);
    EXPECT_TRUE(Shown(manager->skillRivalDisponible));

    HoldBots();
    // Read after the hold, so ticks counted before it do not matter.
    const int counted = lead->tiempoEspera;
    Frames(100);
    EXPECT_EQ(lead->tiempoEspera, counted) << "a frozen lead does not count";
}

TEST_F(BotSkills, AGoalByTheUsersSideRestartsARunOutCountdown) {
    StartMatch(1);
    RunToKickOff();
    Frames(60);
    BotMovementZone& lead = *Lead();
    lead.tiempoEspera = 0;
    match::GameManager::AddScoreLeft();
    Frames(2);
    EXPECT_LE(lead.tiempoEspera, 0) << "the rivals' own goal leaves it";

    // Play has to be running again before the second goal, as in the first half of the test.
    RunToKickOff();
    Frames(10);
    lead.tiempoEspera = 0;
    // The user's side plays on the left, yet its goal is counted through AddScoreRight.
    match::GameManager::AddScoreRight();
    Frames(2);
    // The exact value also shows that no tick has been taken off since the restart.
    EXPECT_EQ(lead.tiempoEspera, 1200);
}

TEST_F(BotSkills, TheLeadFiresOnceAMatchAndOnlyAfterItsCountdown) {
    StartMatch(1);
    RunToKickOff();
    Frames(60);
    BotMovementZone& lead = *Lead();
    // Without this check the next one would prove nothing about the countdown.
    ASSERT_GT(lead.tiempoEspera, 0);
    EXPECT_EQ(ClearUntilFired(lead, 40), 0) << "fired before its countdown ran out";

    lead.tiempoEspera = 0;
    ASSERT_GT(ClearUntilFired(lead, 40), 0);
    EXPECT_TRUE(lead.skillUnavez);
    EXPECT_FALSE(Shown(manager->skillRivalDisponible));
    EXPECT_TRUE(Shown(manager->skillRivallUsada));
    EXPECT_EQ(ball->trail->startColor, (engine::Color{1.0F, 0.0F, 0.0F, 0.5F}));
    const float firedAt = lead.skillStartedAt;

    // A whole use and its cool-down later, the lead would be free to press again.
    for (int frame = 0; frame < 2000 && (lead.pressedSkill || manager->gamePaused); ++frame) {
        Frames(1);
    }
    ASSERT_FALSE(lead.pressedSkill);
    Frames(1500);
    EXPECT_TRUE(Shown(manager->skillRivalDisponible)) << "the icon comes back after 25 s";
    EXPECT_FALSE(Shown(manager->skillRivallUsada));
    // The end of a use stamps skillStartedAt again, so it now holds a later time than the press.
    const float endedAt = lead.skillStartedAt;
    EXPECT_GT(endedAt, firedAt);
    // With the countdown run out once more, the earlier use is what must hold the lead back. An
    // unchanged stamp confirms that no second use began.
    lead.tiempoEspera = 0;
    EXPECT_EQ(ClearUntilFired(lead, 40), 0);
    EXPECT_EQ(lead.skillStartedAt, endedAt);
}

TEST_F(BotSkills, AGiantLeadGrowsForFiveSecondsThatAPauseDoesNotStop) {
    // Division 1 gives the giant skill with its 5 seconds, as in the table of the first test.
    engine::Prefs::SetInt(profile::PrefsKeys::kUserDivision, 1);
    StartMatch(1);
    RunToKickOff();
    Frames(60);
    BotMovementZone& lead = *Lead();
    // Taken before the skill fires, as the measure for both the doubling and the return to normal
    // size.
    const Fixed radius = lead.Body().Radius();
    lead.tiempoEspera = 0;
    ASSERT_GT(ClearUntilFired(lead, 40), 0);
    Frames(1);
    EXPECT_EQ(lead.Body().Radius(), radius * Fixed(2));
    EXPECT_FLOAT_EQ(lead.transform().lossyScale().x, 2.0F);
    const float pressed = lead.skillStartedAt;

    // The user's goal freezes the lead through the pause: the pause counts toward the use, which
    // ends on the lead's first moving tick after it.
    match::GameManager::AddScoreRight();
    for (int frame = 0; frame < 2000 && lead.pressedSkill; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(lead.Body().Radius(), radius);
    // Both stamps come from skillStartedAt, at the press and at the end. The use may run past 5
    // seconds, because a frozen lead cannot end it.
    EXPECT_GE(lead.skillStartedAt - pressed, 5.0F);
    EXPECT_FALSE(manager->gamePaused) << "ended only once the lead could move again";
}

}  // namespace
