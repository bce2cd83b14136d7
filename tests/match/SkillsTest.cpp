/*
 * Plays matches with a skill equipped and checks how long a use lasts, what it changes, what it
 * costs and when a press is refused. Play stores the choice in Prefs, starts the match and runs to
 * the kick-off; a press on the manager then starts a use, which shows on the player as
 * pressedSkill, and RunUse steps frames until it ends. Prefs and the static settings of
 * HomeManager carry the setup into the match, so they are set before Play, while the choice of the
 * second skill is overwritten after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchFixture.hpp"
#include "engine/Time.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "match/SkillTable.hpp"

namespace {

using match::SkillTable;
using match::SkillType;
using sim::Fixed;
using sim::FixedVec2;

// A match of the given size played to its first kick-off with a skill equipped, its uses and
// the user's strength level; the computer players stand still on their marks.
class SkillFixture : public MatchFixture {
  protected:
    void Play(SkillType equipped, int uses, int strength = 1, int playersASide = 1) {
        engine::Prefs::SetInt("player_selected", static_cast<int>(equipped));
        // A skill without a table row has no item key to store uses under, and SetUses
        // dereferences the result of Find unchecked.
        if (SkillTable::Find(equipped) != nullptr) {
            SetUses(equipped, uses);
        }
        engine::Prefs::SetInt("nivelFuerza", strength);
        shell::HomeManager::NumPlayers = playersASide;
        HoldBots();
        StartMatch();
        RunToKickOff();
    }

    // The skill must have a row in SkillTable; the same holds for Uses.
    static void SetUses(SkillType skill, int uses) {
        engine::Prefs::SetInt(SkillTable::ItemKey(*SkillTable::Find(skill)), uses);
    }
    static int Uses(SkillType skill) {
        return engine::Prefs::GetInt(SkillTable::ItemKey(*SkillTable::Find(skill)));
    }

    float Now() { return static_cast<float>(engine.clock().realTime()); }

    // Steps whole frames, so it stops on the first one at or past the given time and may overshoot
    // by a frame. A time already reached runs nothing.
    void RunUntil(float realTime) {
        while (Now() < realTime) {
            Frames(1);
        }
    }

    // Plays until the running use ends; the real seconds from its press to its end. The last
    // frame that still found the use running is kept in lastRunning.
    float RunUse() {
        // Read before the loop because the end of a use writes skillStartedAt again; the
        // difference of the two values is the length of the use.
        const float pressed = player->skillStartedAt;
        // The limit turns a use that does not end into a failed check instead of a hang. 5000
        // frames are about 100 s, far beyond the longest duration of 15 s.
        for (int frame = 0; frame < 5000 && player->pressedSkill; ++frame) {
            lastRunning = Now() - pressed;
            Frames(1);
        }
        EXPECT_FALSE(player->pressedSkill) << "the use never ended";
        return player->skillStartedAt - pressed;
    }

    // Counts the direct children of the canvas by name, so icons nested deeper would not be found.
    std::size_t FriendIcons() const {
        std::size_t icons = 0;
        for (const auto& child : manager->canvasUI->gameObject().children()) {
            icons += child->name == "FriendIcon" ? 1 : 0;
        }
        return icons;
    }

    // The image's object must carry a Button, since the component is dereferenced without a check.
    engine::Button& Button(engine::Image* image) {
        return *image->gameObject().GetComponent<engine::Button>();
    }

    float lastRunning = 0.0F;
};

// The duration in seconds that a skill is expected to have at a given strength level.
struct DurationCase {
    SkillType skill;
    int strength;
    float seconds;
};

class SkillDuration : public SkillFixture, public testing::WithParamInterface<DurationCase> {};

TEST_P(SkillDuration, AUseEndsOnTheFirstTickPastItsDurationAndSpendsOneUse) {
    const DurationCase c = GetParam();
    Play(c.skill, 3, c.strength);
    manager->SkillPressed();
    ASSERT_TRUE(player->pressedSkill);
    EXPECT_FLOAT_EQ(player->skillTime, c.seconds);
    const float lasted = RunUse();
    // Real time runs in float, as the clock gives it: the use ends on the first tick at which
    // the elapsed time reaches the duration, however it rounds.
    EXPECT_GE(lasted, player->skillTime);
    EXPECT_LT(lastRunning, player->skillTime);
    // The use may run over by at most one tick, and the extra 1e-3 absorbs float rounding.
    // SuperSpeed at level three must therefore end between 8 s and one tick after it.
    EXPECT_LT(lasted, c.seconds + static_cast<float>(kTick) + 1e-3F);
    // The stored count and the manager's own count must both go from 3 to 2.
    EXPECT_EQ(Uses(c.skill), 2);
    EXPECT_EQ(manager->usosSkill, 2);
}

// SuperSpeed and PushPlayers appear at two levels each to show that strength lengthens them: 5 s
// becomes 8 s, and 0.6 s becomes 0.7 s. Teleport covers a use of only a few ticks, and GiantPlayer
// a strength of zero.
INSTANTIATE_TEST_SUITE_P(ByStrengthLevel, SkillDuration,
                         testing::Values(DurationCase{SkillType::SuperSpeed, 1, 5.0F},
                                         DurationCase{SkillType::SuperSpeed, 3, 8.0F},
                                         DurationCase{SkillType::PushPlayers, 2, 0.6F},
                                         DurationCase{SkillType::PushPlayers, 3, 0.7F},
                                         DurationCase{SkillType::GoalAttract, 3, 2.0F},
                                         DurationCase{SkillType::GiantPlayer, 0, 5.0F},
                                         DurationCase{SkillType::SuperShot, 2, 7.0F},
                                         DurationCase{SkillType::AttracktBallToPlayer, 4, 3.0F},
                                         DurationCase{SkillType::Teleport, 5, 0.1F},
                                         DurationCase{SkillType::Multiply, 5, 15.0F}));

// The field is read through a plain function pointer, which a lambda without captures converts to,
// so one test body serves fields of different objects. The factor is what the field is multiplied
// by while the use runs.
struct EffectCase {
    SkillType skill;
    Fixed (*read)(const match::PlayerMovement&);
    int factor;
};

class SkillEffect : public SkillFixture, public testing::WithParamInterface<EffectCase> {};

TEST_P(SkillEffect, IsAppliedOnceAtTheStartAndUndoneExactlyAtTheEnd) {
    const EffectCase c = GetParam();
    Play(c.skill, 1, 3);
    const Fixed before = c.read(*player);
    manager->SkillPressed();
    // Ten frames give a repeated effect time to show: a factor of 2 applied on each of ten ticks
    // would reach 1024.
    Frames(10);
    EXPECT_EQ(c.read(*player), before * Fixed(c.factor)) << "not applied again on later ticks";
    RunUse();
    // Compared by raw value, so not even the smallest fixed-point rounding error may remain after
    // the use.
    EXPECT_EQ(c.read(*player).Raw(), before.Raw());
}

// GiantPlayer has three rows because it doubles the reach, the body's radius and the scale, and
// each has to be restored.
INSTANTIATE_TEST_SUITE_P(
    Fields, SkillEffect,
    testing::Values(
        EffectCase{SkillType::SuperSpeed,
                   [](const match::PlayerMovement& p) { return p.maxVelocity; }, 2},
        EffectCase{SkillType::SuperShot,
                   [](const match::PlayerMovement& p) { return p.shootForce; }, 4},
        EffectCase{SkillType::GiantPlayer,
                   [](const match::PlayerMovement& p) { return p.shootDistance; }, 2},
        EffectCase{SkillType::GiantPlayer,
                   [](const match::PlayerMovement& p) { return p.Body().Radius(); }, 2},
        EffectCase{SkillType::GiantPlayer,
                   [](const match::PlayerMovement& p) { return p.Transform().Scale().z; }, 2}));

TEST_F(SkillFixture, TheGiantIsDrawnTwiceAsLargeWithTheBallsTrailBlue) {
    Play(SkillType::GiantPlayer, 1);
    manager->SkillPressed();
    Frames(3);
    EXPECT_FLOAT_EQ(player->transform().lossyScale().x, 2.0F);
    EXPECT_EQ(ball->trail->startColor, (engine::Color{0.0F, 0.0F, 1.0F, 0.5F}));
    RunUse();
    // RunUse stops as soon as pressedSkill is cleared; one more frame lets the drawn scale and the
    // trail follow.
    Frames(1);
    EXPECT_FLOAT_EQ(player->transform().lossyScale().x, 1.0F);
    EXPECT_EQ(ball->trail->startColor, (engine::Color{1.0F, 1.0F, 1.0F, 0.5F}));
}

TEST_F(SkillFixture, ThePushActsEveryTickAndGrowsWithDistance) {
    // Two a side, so that there are two rivals to place at different distances.
    Play(SkillType::PushPlayers, 1, 1, 2);
    const std::vector<match::BotMovementZone*> rivals = Bots(match::Team::Right);
    ASSERT_EQ(rivals.size(), 2U);
    player->Transform().SetPosition(At(-10.0F, -10.0F));
    // The rivals stand 3 units to the right of the user and 6 units above, so a push proportional
    // to distance gives the second twice the speed of the first.
    rivals[0]->Transform().SetPosition(At(-7.0F, -10.0F));
    rivals[1]->Transform().SetPosition(At(-10.0F, -4.0F));
    // Far from all three players, so that the ball does not disturb the measured speeds.
    ball->Transform().SetPosition(At(10.0F, 10.0F));
    manager->SkillPressed();
    // Speeds are taken after a single frame, before the push has changed the distances much.
    Frames(1);
    const Fixed near = rivals[0]->Body().Velocity().Magnitude();
    const Fixed far = rivals[1]->Body().Velocity().Magnitude();
    ASSERT_GT(near, Fixed(0));
    EXPECT_NEAR(far.ToDouble() / near.ToDouble(), 2.0, 0.02);
    EXPECT_GT(rivals[1]->Body().Velocity().y, Fixed(0)) << "pushed away from the user";
    Frames(3);
    EXPECT_GT(rivals[0]->Body().Velocity().Magnitude(), near) << "pushed again every tick";
}

TEST_F(SkillFixture, TheTeleportPutsTheUserOnItsOwnGoalAtTheFirstTick) {
    Play(SkillType::Teleport, 1);
    manager->SkillPressed();
    // The press alone moves nothing; the jump belongs to the first tick that runs the use.
    EXPECT_NE(player->Transform().Position(), manager->leftGoal->Position());
    Frames(1);
    EXPECT_EQ(player->Transform().Position(), manager->leftGoal->Position());
}

TEST_F(SkillFixture, TheMagnetsPullTheBallTowardTheUserAndTowardTheRivalsGoal) {
    Play(SkillType::AttracktBallToPlayer, 1);
    // The ball starts right of the user, so a pull toward the user shows as a negative x velocity.
    ball->Transform().SetPosition(At(0.0F, -2.0F));
    manager->SkillPressed();
    Frames(25);
    EXPECT_LT(ball->Body().Velocity().x, Fixed(-5)) << "the user stands on the left";

    // A new match, so the first magnet's use and cool-down do not hold up this press.
    Play(SkillType::GoalAttract, 1);
    // From the centre, the rivals' goal lies to the right, so this pull must give a positive x
    // velocity.
    ball->Transform().SetPosition(At(0.0F, 0.0F));
    manager->SkillPressed();
    Frames(25);
    EXPECT_GT(ball->Body().Velocity().x, Fixed(5));
}

TEST_F(SkillFixture, TheClonesJoinTheUsersSideForFifteenSeconds) {
    Play(SkillType::Multiply, 2);
    // Sizes are taken before the press, so the checks hold for whatever number of players the
    // match started with.
    const std::size_t team = manager->leftTeam.size();
    const std::size_t bots = manager->Bots().size();
    manager->SkillPressed();
    Frames(5);
    ASSERT_EQ(manager->leftTeam.size(), team + 4);
    ASSERT_EQ(manager->skillBots.size(), 4U);
    EXPECT_EQ(manager->Bots().size(), bots + 4);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* clone = manager->skillBots[i]->GetComponent<match::BotMovementZone>();
        EXPECT_EQ(clone->team, match::Team::Left);
        EXPECT_TRUE(clone->skillbot);
        // Clones take the spawn points in order, one each, so no two are set on the same point.
        EXPECT_EQ(clone->startPos, manager->multiplySpawnPoints[i]);
        EXPECT_TRUE(clone->IsInSimulation());
    }
    EXPECT_EQ(FriendIcons(), 4U);
    RunUse();
    // The clones and their icons are expected to be gone one frame after the use ends, not at the
    // very moment it does.
    Frames(1);
    EXPECT_EQ(manager->leftTeam.size(), team);
    EXPECT_TRUE(manager->skillBots.empty());
    EXPECT_EQ(manager->Bots().size(), bots);
    EXPECT_EQ(FriendIcons(), 0U);
    EXPECT_EQ(Uses(SkillType::Multiply), 1);
}

TEST_F(SkillFixture, AGoalRemovesTheClonesAtOnceWhileTheUseRunsOn) {
    Play(SkillType::Multiply, 2);
    const std::size_t team = manager->leftTeam.size();
    manager->SkillPressed();
    Frames(50);
    ASSERT_EQ(manager->leftTeam.size(), team + 4);
    // A goal for the other side while the clones are on the pitch: they leave within a frame, but
    // pressedSkill stays set.
    match::GameManager::AddScoreRight();
    Frames(1);
    EXPECT_EQ(manager->leftTeam.size(), team);
    EXPECT_EQ(FriendIcons(), 0U);
    EXPECT_TRUE(player->pressedSkill);
    const float lasted = RunUse();
    EXPECT_GE(lasted, 15.0F) << "the pause does not end the use early";
    // The end of the use comes after the clones have already left, and must not take anyone else
    // out of the team.
    EXPECT_EQ(manager->leftTeam.size(), team);
    EXPECT_EQ(Uses(SkillType::Multiply), 1);
}

TEST_F(SkillFixture, TheSecondSkillSpendsNoUseOfEitherSkill) {
    shell::HomeManager::segundaHabilidad = true;
    Play(SkillType::PushPlayers, 3);
    SetUses(SkillType::Multiply, 5);
    // Set by hand after the start, so the test knows which skill the second button runs.
    manager->randomSkill = SkillType::Multiply;
    const std::size_t team = manager->leftTeam.size();
    manager->RandomSkill();
    Frames(100);
    EXPECT_EQ(manager->leftTeam.size(), team + 4) << "the clones come once, not every tick";
    const float lasted = RunUse();
    // The equipped push would last 0.4 s at this strength, so 15 s shows whose duration counts.
    // The 100 frames already played are included, as the length is measured from the press.
    EXPECT_NEAR(lasted, 15.0F, 0.03F) << "the second skill's own duration";
    EXPECT_EQ(manager->leftTeam.size(), team);
    EXPECT_EQ(Uses(SkillType::PushPlayers), 3);
    EXPECT_EQ(Uses(SkillType::Multiply), 5);
}

TEST_F(SkillFixture, BothButtonsShareOneCoolDownThatFillsThemAlike) {
    shell::HomeManager::segundaHabilidad = true;
    Play(SkillType::Teleport, 5);
    manager->randomSkill = SkillType::SuperSpeed;
    const Fixed speed = player->maxVelocity;
    manager->SkillPressed();
    Frames(2);
    EXPECT_EQ(manager->skillImage->color, engine::Color::FromRgba8(0x5A, 0xEE, 0xFF));
    RunUse();
    // The cool-down is 25 s counted from the end of the use, not from the press, so all later
    // times are offsets from here.
    const float ended = Now();

    manager->RandomSkill();
    Frames(1);
    EXPECT_FALSE(player->pressedSkill) << "the second button waits for the same cool-down";
    // Halfway through the cool-down, 12.5 of 25 s, both images are half full. The presses at 24.9
    // s and 25.1 s then bracket its end from both sides.
    RunUntil(ended + 12.5F);
    EXPECT_EQ(manager->skillImage->color, engine::Color::White());
    EXPECT_NEAR(manager->skillImage->fillAmount, 0.5F, 0.01F);
    EXPECT_EQ(manager->randomSkillImage->fillAmount, manager->skillImage->fillAmount);
    RunUntil(ended + 24.9F);
    manager->RandomSkill();
    Frames(1);
    EXPECT_FALSE(player->pressedSkill);

    RunUntil(ended + 25.1F);
    EXPECT_EQ(manager->skillImage->fillAmount, 1.0F);
    manager->RandomSkill();
    Frames(1);
    ASSERT_TRUE(player->pressedSkill);
    EXPECT_EQ(player->maxVelocity, speed * Fixed(2));
    // Pressed while the second skill runs. It must neither replace that use nor spend a Teleport:
    // the count stays at 4, from the one use at the start.
    manager->SkillPressed();
    EXPECT_TRUE(manager->randomSkillPressed) << "the equipped button waits too";
    EXPECT_EQ(Uses(SkillType::Teleport), 4);

    RunUse();
    EXPECT_EQ(player->maxVelocity, speed) << "the refused press did not change the running use";
    EXPECT_EQ(Uses(SkillType::Teleport), 4);
    // The second button outlives its use and disappears only after the cool-down that follows,
    // while the equipped one stays.
    EXPECT_TRUE(manager->randomSkillImage->gameObject().activeSelf());
    RunUntil(Now() + 25.1F);
    EXPECT_FALSE(manager->randomSkillImage->gameObject().activeSelf())
        << "the second skill is gone once its cool-down is over";
    EXPECT_TRUE(manager->skillImage->gameObject().activeSelf());
}

TEST_F(SkillFixture, APauseCountsNeitherTowardTheUseNorTheCoolDown) {
    Play(SkillType::Teleport, 5);
    manager->SkillPressed();
    RunUse();
    const float ended = Now();
    match::GameManager::AddScoreRight();
    const float goal = Now();
    RunToKickOff();
    const float paused = Now() - goal;
    // The check at 25.5 s means something only if the pause is longer than half a second;
    // otherwise the extended cool-down could be over by then.
    ASSERT_GT(paused, 5.0F);

    RunUntil(ended + 25.5F);
    manager->SkillPressed();
    Frames(1);
    EXPECT_FALSE(player->pressedSkill) << "the pause was not added back";
    EXPECT_GT(player->GetSkillTimer(), 0.0F);
    // The pause is added to the cool-down: with a pause of 6 s the button is ready 31 s after the
    // use ended, not 25.
    RunUntil(ended + 25.0F + paused + 0.1F);
    manager->SkillPressed();
    EXPECT_TRUE(player->pressedSkill);
}

TEST_F(SkillFixture, WithoutUsesOnlyTheSecondSkillCanBePressed) {
    shell::HomeManager::segundaHabilidad = true;
    Play(SkillType::GiantPlayer, 0);
    manager->randomSkill = SkillType::Teleport;
    EXPECT_FALSE(Button(manager->skillImage).interactable);
    EXPECT_TRUE(Button(manager->randomSkillImage).interactable);
    // Called on the manager directly, past the disabled button, to show that the manager refuses
    // the press as well.
    manager->SkillPressed();
    EXPECT_FALSE(player->pressedSkill);
    // Goes through the Button itself, so the link from the button to the second skill is tested
    // too.
    EXPECT_TRUE(Button(manager->randomSkillImage).Press());
    Frames(1);
    EXPECT_EQ(player->Transform().Position(), manager->leftGoal->Position());
}

TEST_F(SkillFixture, PressesAreIgnoredBeforeTheKickOffAndAfterTheEnd) {
    engine::Prefs::SetInt("player_selected", static_cast<int>(SkillType::SuperSpeed));
    SetUses(SkillType::SuperSpeed, 3);
    // Starts the match without Play, which would run on to the kick-off and leave no time before
    // it to press in.
    HoldBots();
    StartMatch();
    manager->SkillPressed();
    manager->RandomSkill();
    EXPECT_FALSE(player->pressedSkill) << "before the first kick-off";
    RunToKickOff();
    manager->ShowFinalScreen();
    manager->SkillPressed();
    manager->RandomSkill();
    EXPECT_FALSE(player->pressedSkill) << "after the end";
}

TEST_F(SkillFixture, AStoredValueThatNamesNoSkillIsThePush) {
    engine::Prefs::SetInt("nivelFuerza", 1);
    // Play finds no table row for None and stores no uses, so these 4 remain and appear in the
    // skill's name.
    SetUses(SkillType::PushPlayers, 4);
    Play(SkillType::None, 0);
    // The fallback is also written back, replacing the stored value that named no skill.
    EXPECT_EQ(engine::Prefs::GetInt("player_selected"), 301);
    EXPECT_EQ(manager->skillName->text, "Push x4");
    EXPECT_EQ(player->skillSelected, SkillType::PushPlayers);
    manager->SkillPressed();
    EXPECT_NEAR(RunUse(), 0.4F, 0.03F);
    EXPECT_EQ(Uses(SkillType::PushPlayers), 3);
}

TEST_F(SkillFixture, TheKeysPressTheButtons) {
    shell::HomeManager::segundaHabilidad = true;
    Play(SkillType::GiantPlayer, 2);
    engine.input().SetKey("Q", true);
    Frames(1);
    // Q is released after one frame; the use it started goes on by itself.
    engine.input().SetKey("Q", false);
    Frames(1);
    EXPECT_TRUE(player->pressedSkill);
    EXPECT_FALSE(manager->randomSkillPressed);
    RunUse();
    // Both keys share the cool-down, so E has to wait until the 25 s after the first use are over.
    RunUntil(Now() + 25.1F);
    engine.input().SetKey("E", true);
    Frames(1);
    EXPECT_TRUE(manager->randomSkillPressed);
}

}  // namespace
