/*
 * Checks how a computer player chooses its activity, steers, kicks and dresses, and how its speed
 * and steadiness follow from the saved settings. A typical test starts a match, moves everybody
 * aside with Scatter, puts the ball and a few players at chosen points, then calls one step of the
 * bot directly or runs an engine frame. The outcome is read from the bot's state, its steering in
 * appliedVector or the ball's velocity. Settings travel through Prefs and must be written before
 * the call that reads them, which for clothing and shooting is StartMatch. The user's side is the
 * left one, with its goal at x = -28; the rivals' goal is at x = 28.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BotFixture.hpp"
#include "bots/AIZoneZun.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "profile/EquipacionPersonaje.hpp"
#include "profile/KitWardrobe.hpp"
#include "profile/PrefsKeys.hpp"
#include "sim/ExtensionMethods.hpp"

namespace {

using match::BotMovementZone;
using match::StateAI;
using match::Team;
using sim::Fixed;
using sim::FixedVec2;

// Gives these tests a suite name of their own; the match, the player lists and the placing helpers
// come from BotFixture, built anew for each test.
class BotBrain : public BotFixture {};

// The division sets the base values, and upgrades count for team-mates only: the rival row with
// both at 5 keeps 6.0, 60 and 80. The team-mate rows fit a gain of 0.5 in speed per level above
// the first, and 2 per level off both noise values. Division 6 with speed 3 and wits 2 thus gives
// 7.5 + 1.0 = 8.5 and 30 - 4 = 26.
TEST_F(BotBrain, SpeedAndSteadinessByDivisionAndUpgrades) {
    struct Case {
        int division;
        bool teamMate;
        int speed;
        int wits;
        double maxVelocity;
        float noiseMax;
        int noiseFrames;
    };
    const Case cases[] = {
        {1, false, 0, 0, 6.0, 60.0F, 80},
        {2, false, 5, 5, 6.0, 60.0F, 80},
        {3, false, 0, 0, 7.5, 50.0F, 40},
        {5, false, 0, 0, 7.5, 50.0F, 40},
        {6, false, 0, 0, 7.5, 30.0F, 30},
        {7, false, 0, 0, 7.5, 30.0F, 30},
        {8, false, 0, 0, 8.0, 15.0F, 20},
        {9, false, 0, 0, 8.0, 15.0F, 20},
        {10, false, 0, 0, 8.0, 5.0F, 10},
        {11, false, 0, 0, 8.0, 5.0F, 10},
        {12, false, 0, 0, 8.0, 3.0F, 5},
        {40, false, 0, 0, 8.0, 3.0F, 5},
        {0, false, 0, 0, 6.0, 60.0F, 80},
        // Team-mates gain from the user's upgrades from level 2 on; nothing is clamped.
        {1, true, 5, 0, 8.0, 60.0F, 80},
        {1, true, 1, 1, 6.0, 60.0F, 80},
        {12, true, 0, 3, 8.0, -3.0F, -1},
        {6, true, 3, 2, 8.5, 26.0F, 26},
    };
    StartMatch(2);
    for (const Case& c : cases) {
        engine::Prefs::SetInt(profile::PrefsKeys::kUserDivision, c.division);
        engine::Prefs::SetInt(profile::PrefsKeys::kNivelVelocidad, c.speed);
        engine::Prefs::SetInt(profile::PrefsKeys::kNivelInteligencia, c.wits);
        BotMovementZone& bot = c.teamMate ? *left[0] : *right[0];
        // Reads the preferences again on each call, so one match serves all the rows.
        bot.SetNoiseLevels();
        EXPECT_EQ(bot.maxVelocity, Fixed::FromDouble(c.maxVelocity)) << "division " << c.division;
        EXPECT_EQ(bot.noiseMax, c.noiseMax) << "division " << c.division;
        EXPECT_EQ(bot.noiseFrames, c.noiseFrames) << "division " << c.division;
    }
}

// The upgrade is saved before StartMatch because the force is set while the match starts. Level 3
// gives the team-mate 101, 6 more than the rival's 95.
TEST_F(BotBrain, StartDressesBySideAndTeamMatesShootHarderWithTheUsersUpgrade) {
    engine::Prefs::SetInt(profile::PrefsKeys::kNivelDisparo, 3);
    StartMatch(2);
    EXPECT_EQ(left[0]->shootForce, Fixed(101));
    EXPECT_EQ(right[0]->shootForce, Fixed(95));
    EXPECT_EQ(left[0]->sp->color.ToHex(), "#4F89FFFF");
    EXPECT_EQ(right[0]->sp->color.ToHex(), "#EE0B0BFF");
    EXPECT_EQ(right[0]->borderSP->color.ToHex(), "#EE0B0BFF");
    // No kick-off has been run, so the bot is still held in place.
    EXPECT_FALSE(left[0]->canMove);
    EXPECT_NE(left[0]->playerFace->sprite, nullptr);
}

// The two avatar settings index the kit list differently: the user's 5 selects entry 4, the
// rivals' 11 selects entry 11.
TEST_F(BotBrain, RivalsWearTheRivalsKitAndTeamMatesTheUsers) {
    engine::Prefs::SetInt(profile::PrefsKeys::kUserAvatar, 5);
    engine::Prefs::SetInt(profile::PrefsKeys::kRivalAvatar, 11);
    StartMatch(2);
    const auto* dressing =
        scene->Find("player(Clone)")->GetComponentInChildren<profile::EquipacionPersonaje>(true);
    ASSERT_NE(dressing, nullptr);
    // Entry 11 is read below, so a shorter list has to end the test here.
    ASSERT_GT(dressing->equipaciones.size(), 11U);
    const auto userKit = dressing->equipaciones[4];
    EXPECT_EQ(dressing->personaje->material(), userKit);
    EXPECT_EQ(left[0]->rend->material(), userKit);
    for (BotMovementZone* rival : right) {
        EXPECT_EQ(rival->rend->material(), dressing->equipaciones[11]);
    }

    // A stored rival kit beyond the list leaves the rivals in the kit they were made with.
    engine::Prefs::SetInt(profile::PrefsKeys::kRivalAvatar, 99);
    // The lists still point at the bots of the first match; they are emptied so that the loop
    // below meets only those of the second.
    left.clear();
    right.clear();
    StartMatch(2);
    const auto kits = profile::KitWardrobe::Equipaciones();
    for (BotMovementZone* rival : right) {
        ASSERT_NE(rival->rend->material(), nullptr);
        const auto& worn = rival->rend->material()->texture;
        // Comparing textures and not material pointers also catches a copy of a kit's material.
        EXPECT_TRUE(std::none_of(kits.begin(), kits.end(),
                                 [&](const auto& kit) { return kit->texture == worn; }));
    }
}

// Bots that tick earlier set the state which later ones react to, so the order affects decisions
// and has to be the same in the scene and in the manager.
TEST_F(BotBrain, TickOrderIsTheEnginesOrderAndTheTeamLists) {
    StartMatch(4);
    std::vector<BotMovementZone*> all = BotMovementZone::AllBots(*scene);
    EXPECT_EQ(all, manager->Bots());
    std::vector<sim::BodyTransform*> lefts;
    std::vector<sim::BodyTransform*> rights;
    for (BotMovementZone* bot : all) {
        (bot->IsLeftSide() ? lefts : rights).push_back(&bot->Transform());
    }
    // The user's own player is no bot and comes last in the left team, after the computer players
    // in tick order.
    lefts.push_back(&player->Transform());
    EXPECT_EQ(manager->leftTeam, lefts);
    EXPECT_EQ(manager->rightTeam, rights);
}

TEST_F(BotBrain, OfTwoTeamMatesWithTheBallTheFirstTickedAttacksAndTheOtherGoesToAZone) {
    StartMatch(3);
    RunToKickOff();
    Scatter();
    Put(*ball, -10.0, 0.0);
    // K for the left side is (-11, 0); both are within 3 of it.
    Put(*left[0], -12.0, 1.5);
    // Both are about 1.8 from (-11, 0), the root of 1 + 2.25, so distance cannot decide between
    // them and only the tick order is left.
    Put(*left[1], -12.0, -1.5);
    // Drops the activities and speeds left from the kick-off, which could otherwise favour one of
    // the two.
    for (BotMovementZone* bot : left) {
        bot->currentState = StateAI::None;
        bot->Body().SetVelocity(FixedVec2::Zero());
    }
    engine.Frame(kTick);
    EXPECT_EQ(left[0]->currentState, StateAI::Attack);
    EXPECT_EQ(left[1]->currentState, StateAI::GoToZone);
}

// A tick on a resting body works out the steering but leaves the velocity at zero. The engine
// frame then gets it moving, and the next tick brings it to maxVelocity.
TEST_F(BotBrain, APlayerAtRestStaysAtRestInItsTickAndThenRunsAtFullSpeed) {
    StartMatch(2);
    RunToKickOff();
    Scatter();
    BotMovementZone& bot = *right[0];
    bot.Body().SetVelocity(FixedVec2::Zero());
    bot.SimulateTick();
    EXPECT_EQ(bot.Body().Velocity(), FixedVec2::Zero());
    EXPECT_NE(bot.appliedVector, FixedVec2::Zero());
    engine.Frame(kTick);
    EXPECT_NE(bot.Body().Velocity(), FixedVec2::Zero()) << "the physics step started it";
    bot.SimulateTick();
    // The length of a fixed-point vector carries rounding, hence a small tolerance and not
    // equality.
    EXPECT_LE(Fixed::Abs(bot.Body().Velocity().Magnitude() - bot.maxVelocity),
              Fixed::FromDouble(0.001));
}

// With noiseFrames at 2, both the wait and the hold last three ticks, one more than the setting:
// ticks 1 to 3 leave the steering alone, tick 4 draws an angle, ticks 5 and 6 keep it.
TEST_F(BotBrain, DeflectionIsHeldForItsFramesAndRotatesTheSteering) {
    StartMatch(2);
    BotMovementZone& bot = *right[0];
    bot.noiseMax = 40.0F;
    bot.noiseFrames = 2;
    bot.appliedVector = {Fixed(1), Fixed(0)};
    // Three undeflected ticks, then a draw held for three ticks.
    for (int i = 0; i < 3; ++i) {
        bot.appliedVector = {Fixed(1), Fixed(0)};
        bot.ApplyMovementNoise();
        EXPECT_EQ(bot.appliedVector, FixedVec2(Fixed(1), Fixed(0)));
    }
    // The noise turns appliedVector in place, so it is set back to (1, 0) before each check of
    // direction; otherwise the turns would add up.
    bot.appliedVector = {Fixed(1), Fixed(0)};
    bot.ApplyMovementNoise();
    const float drawn = bot.currentNoise;
    EXPECT_LE(std::abs(drawn), 40.0F);
    // The factor converts degrees to radians. (1, 0) turned by an angle has the sine of that angle
    // as its y.
    EXPECT_NEAR(bot.appliedVector.y.ToFloat(), std::sin(drawn * 0.017453292F), 1e-5);
    for (int i = 0; i < 2; ++i) {
        bot.ApplyMovementNoise();
        EXPECT_EQ(bot.currentNoise, drawn);
    }
    // A deflection set from outside turns by its own angle from the next tick on.
    bot.noiseFrames = 100;
    // The long interval of 100 keeps a new draw from replacing the angles set here. Zero follows a
    // real turn to show that nothing of the earlier rotation is kept.
    for (const float angle : {-drawn, 0.0F, 12.5F}) {
        bot.currentNoise = angle;
        bot.appliedVector = {Fixed(1), Fixed(0)};
        bot.ApplyMovementNoise();
        EXPECT_EQ(bot.appliedVector, sim::ExtensionMethods::Rotate({Fixed(1), Fixed(0)}, angle))
            << angle;
    }
}

// A ball in the left goal means the right side scored, and its players run to leftBotCorner, at
// the end where they scored; the other case is the mirror image.
TEST_F(BotBrain, AfterAGoalTheScorersRunToTheirCornerAndTheOthersStop) {
    struct Case {
        const char* what;
        bool ballInLeftGoal;
        Team scorers;
    };
    const Case cases[] = {
        {"the user's side scored", false, Team::Left},
        {"the rivals scored", true, Team::Right},
    };
    StartMatch(2);
    RunToKickOff();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scatter();
        // The pause together with isLastGoalLeft is what makes ChooseWhatToDo celebrate or stop
        // instead of picking a normal activity.
        manager->gamePaused = true;
        manager->isLastGoalLeft = c.ballInLeftGoal;
        const sim::BodyTransform* corner =
            c.ballInLeftGoal ? manager->leftBotCorner : manager->rightBotCorner;
        for (BotMovementZone* bot : BotMovementZone::AllBots(*scene)) {
            // The first case leaves the rivals stopped, and they are the scorers of the second, so
            // everyone is released again before choosing.
            bot->canMove = true;
            bot->ChooseWhatToDo();
        }
        for (BotMovementZone* bot : BotMovementZone::AllBots(*scene)) {
            if (bot->team == c.scorers) {
                // The steering is the full offset to the corner, not a unit vector. No frame runs
                // in between, so the positions are still those the choice was made from.
                EXPECT_EQ(bot->appliedVector, corner->Position() - bot->Position());
                EXPECT_TRUE(bot->canMove);
            } else {
                EXPECT_EQ(bot->appliedVector, FixedVec2::Zero());
                EXPECT_FALSE(bot->canMove);
            }
        }
    }
}

TEST_F(BotBrain, ClearsABallRollingAtItsGoalUnlessTheKickWouldGoIn) {
    StartMatch(2);
    Scatter();
    BotMovementZone& bot = *left[0];
    // 10 from the own goal, rolling straight at it; the player beside it, aiming across.
    Put(*ball, -18.0, 0.0);
    Put(bot, -18.0, 2.0);
    ball->Body().SetVelocity({Fixed(-5), Fixed(0)});
    bot.ShouldClearTheBall();
    EXPECT_EQ(bot.currentState, StateAI::ClearBall);
    // The kick goes from the player through the ball: from (-18, 2) to (-18, 0) is straight down,
    // across the goal's direction.
    EXPECT_LT(ball->Body().Velocity().y, Fixed(-30)) << "kicked away from the player, along -y";
    // Behind the ball as seen from the own goal the same kick would score: no kick.
    ball->Body().SetVelocity({Fixed(-5), Fixed(0)});
    // From here the line through the ball runs along -x to the goal at (-28, 0), so the velocity
    // must stay exactly as set.
    Put(bot, -16.0, 0.0);
    bot.ShouldClearTheBall();
    EXPECT_EQ(ball->Body().Velocity(), FixedVec2(Fixed(-5), Fixed(0)));
    // At rest the ball only gets cleared when very near the goal and under pressure.
    ball->Body().SetVelocity(FixedVec2::Zero());
    // The same spot as for the first kick, so the resting ball is the only difference.
    Put(bot, -18.0, 2.0);
    bot.ShouldClearTheBall();
    EXPECT_EQ(ball->Body().Velocity(), FixedVec2::Zero());
}

TEST_F(BotBrain, ATeamMatePassesToTheUserOnRequest) {
    StartMatch(2);
    Scatter();
    BotMovementZone& bot = *left[0];
    Put(*ball, 0.0, 0.0);
    Put(*player, -10.0, 0.0);
    // Stamps the request with the present time, so that it counts as fresh when the bot chases the
    // ball.
    player->timeLastBallRequest = engine::Time::realtimeSinceStartup();
    // KP is (1, 0): behind the ball as the user sees it.
    Put(bot, 1.5, 0.0);
    bot.ChaseBall();
    EXPECT_EQ(bot.currentState, StateAI::Attack);
    EXPECT_TRUE(bot.shooting);
    EXPECT_LT(ball->Body().Velocity().x, Fixed(0)) << "kicked toward the user";
    // User, ball and bot all lie on y = 0, so the kick has no sideways part at all.
    EXPECT_EQ(ball->Body().Velocity().y, Fixed(0));
}

TEST_F(BotBrain, SupportAttackKeepsItsLane) {
    StartMatch(2);
    Scatter();
    Put(*ball, 7.0, 3.0);
    Put(*right[0], 1.0, -6.0);
    right[0]->SupportAttack();
    // Only x follows the ball: 7 - 1 = 6. The difference of 9 in y is ignored, which keeps the bot
    // in its lane.
    EXPECT_EQ(right[0]->appliedVector, FixedVec2(Fixed(6), Fixed(0)));
}

TEST_F(BotBrain, ADefenderWithNoFreeZoneCoversTheLineFromBallToGoal) {
    StartMatch(2);
    Scatter();
    match::ZoneManager* zones = match::ZoneManager::instance;
    ASSERT_NE(zones, nullptr);
    // Registering the other rival in the zones of both halves leaves none free for right[0],
    // whichever list it searches.
    for (auto* list : {&zones->leftZones, &zones->rightZones}) {
        for (match::AIZoneZun* zone : *list) {
            zone->RegisterToZone(right[1]->Transform());
        }
    }
    Put(*ball, 10.0, 0.0);
    Put(*right[0], 20.0, 6.0);
    right[0]->MoveToZone(false);
    EXPECT_EQ(right[0]->currentState, StateAI::GoToZone);
    // The nearest point of the segment from (10, 0) to the goal at (28, 0) is (20, 0).
    EXPECT_NEAR(right[0]->appliedVector.x.ToDouble(), 0.0, 1e-6);
    EXPECT_NEAR(right[0]->appliedVector.y.ToDouble(), -6.0, 1e-6);
}

TEST_F(BotBrain, OnItsZoneAPlayerStopsSteering) {
    StartMatch(2);
    Scatter();
    match::AIZoneZun* zone = match::ZoneManager::instance->leftZones.front();
    Put(*ball, zone->Transform().Position().x.ToDouble(),
        zone->Transform().Position().y.ToDouble());
    // Copied as fixed-point values and not through doubles, so the offset to the zone is exactly
    // zero and the steering can be compared with Zero().
    right[0]->Transform().SetPosition(zone->Transform().Position());
    right[0]->MoveToZone(true);
    EXPECT_EQ(right[0]->zone, zone);
    EXPECT_EQ(right[0]->appliedVector, FixedVec2::Zero());
}

}  // namespace
