/*
 * Checks the state of a match right after StartMatch: who is on the pitch, where they stand, and
 * what the scoreboard and the buttons show. The inputs are the saved Prefs and the static fields
 * of HomeManager, and they have to be set before StartMatch, which builds the match from them.
 * Starting a match can also write to both, so tests that start several set again what they depend
 * on.
 */
#include <gtest/gtest.h>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Label.hpp"
#include "match/SkillType.hpp"

namespace {

using match::Team;
using shell::HomeManager;

using MatchSetupTest = MatchFixture;

TEST_F(MatchSetupTest, TheVeryFirstMatchIsTheTutorialWithoutComputerPlayersAndOnlyOnce) {
    // Zero marks a first match. Starting it stores 1, which is why the second StartMatch below
    // gives an ordinary match.
    engine::Prefs::SetInt("primeraPartida", 0);
    shell::HomeManager::NumPlayers = 3;
    StartMatch();
    EXPECT_TRUE(manager->isTutorial);
    EXPECT_EQ(engine::Prefs::GetInt("primeraPartida"), 1);
    EXPECT_EQ(shell::HomeManager::NumPlayers, 0);
    // The tutorial sets NumPlayers to 0 to play without bots, and the chosen 3 is kept here.
    EXPECT_EQ(manager->numeroJugadores, 3);
    EXPECT_TRUE(manager->Bots().empty());
    EXPECT_TRUE(manager->advanceTutorial->activeSelf());
    EXPECT_FALSE(manager->basicTutorial->activeSelf());

    // Set again because the tutorial left it at 0. Three a side then give two mates and three
    // rivals, five bots.
    shell::HomeManager::NumPlayers = 3;
    StartMatch();
    EXPECT_FALSE(manager->isTutorial);
    EXPECT_EQ(manager->Bots().size(), 5U);
    EXPECT_TRUE(manager->basicTutorial->activeSelf());
}

// The spawn numbers index leftSpawnPoints and rightSpawnPoints, listed in the order in which Bots
// returns the players of that side.
struct SizeCase {
    int numPlayers;
    std::size_t userSpawn;
    std::vector<std::size_t> leftSpawns;
    std::vector<std::size_t> rightSpawns;
};

TEST_F(MatchSetupTest, EverySideStartsOnItsSpawnPointsWithTheUserLastInTheLeftTeam) {
    // One a side uses spawn 2 on both sides. From two on the user takes spawn 0 and the mates
    // follow from 1, while the rivals fill theirs from 0.
    const std::vector<SizeCase> cases = {
        {1, 2, {}, {2}},
        {2, 0, {1}, {0, 1}},
        {4, 0, {1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.numPlayers);
        shell::HomeManager::NumPlayers = c.numPlayers;
        StartMatch();
        EXPECT_EQ(player->Transform().Position(), PointOf(manager->leftSpawnPoints[c.userSpawn]));
        const auto left = Bots(Team::Left);
        const auto right = Bots(Team::Right);
        // Fatal, since the loops below index the expected spawns by the number of bots.
        ASSERT_EQ(left.size(), c.leftSpawns.size());
        ASSERT_EQ(right.size(), c.rightSpawns.size());
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_EQ(left[i]->Transform().Position(),
                      PointOf(manager->leftSpawnPoints[c.leftSpawns[i]]));
        }
        for (std::size_t i = 0; i < right.size(); ++i) {
            EXPECT_EQ(right[i]->Transform().Position(),
                      PointOf(manager->rightSpawnPoints[c.rightSpawns[i]]));
        }
        // The team list includes the user: with four a side, three mates and then the user, last.
        ASSERT_EQ(manager->leftTeam.size(), static_cast<std::size_t>(c.numPlayers));
        EXPECT_EQ(manager->leftTeam.back(), &player->Transform());
        EXPECT_EQ(manager->rightTeam.size(), static_cast<std::size_t>(c.numPlayers));
        EXPECT_EQ(manager->GetTopGoalPost(Team::Right), manager->rightGoalPosts[0]);
        // Compared by height, so the check holds whatever the order of the left posts in their
        // array.
        EXPECT_GT(manager->GetTopGoalPost(Team::Left)->Position().y,
                  manager->GetBotGoalPost(Team::Left)->Position().y);
    }
}

TEST_F(MatchSetupTest, TheDailyChallengeSetsItsTimeLimitAndWaitsForItsStartControl) {
    for (const auto& [numPlayers, limit] :
         std::vector<std::pair<int, int>>{{1, 30}, {2, 25}, {3, 20}}) {
        SCOPED_TRACE(numPlayers);
        // Set in each round, so that no round depends on what the match before it left behind.
        shell::HomeManager::dailyChallenge = true;
        shell::HomeManager::NumPlayers = numPlayers;
        StartMatch();
        EXPECT_EQ(manager->gameMaxTime, limit);
        EXPECT_TRUE(manager->popChallenge->activeSelf());
        // The user plays a challenge alone against numPlayers rivals, starting from dailyRespawn
        // and not from a spawn point.
        EXPECT_TRUE(Bots(Team::Left).empty());
        EXPECT_EQ(Bots(Team::Right).size(), static_cast<std::size_t>(numPlayers));
        EXPECT_EQ(player->Transform().Position(), PointOf(manager->dailyRespawn));
        EXPECT_FALSE(engine::Prefs::GetString("challenge_date").empty());

        // Twice the normal wait, so a countdown that had only been delayed would show. After
        // IrRespawn the usual number of ticks is enough.
        Frames(kFirstKickOffTicks * 2);
        EXPECT_FALSE(manager->gameStarted) << "no kick-off behind the pop-up";
        EXPECT_EQ(manager->secondsElapsed, 0);
        manager->IrRespawn();
        Frames(kFirstKickOffTicks);
        EXPECT_TRUE(manager->gameStarted);
    }
}

TEST_F(MatchSetupTest, TheScoreboardShowsTheNamesAndDivisions) {
    engine::Prefs::SetString("rival_name", "Rayo");
    engine::Prefs::SetInt("rival_division", 7);
    engine::Prefs::SetInt("user_division", 4);
    std::string accents;
    // Each ë takes two bytes, so forty make 80. The expected 64 bytes are 32 characters, which
    // shows that the cut counts characters; at 32 bytes only 16 would be left.
    for (int i = 0; i < 40; ++i) {
        accents += "ë";
    }
    // A saved game edited by hand may hold a name of any length: it shows cut, whole characters.
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
             {"test", "Player"},
             {"Test", "Test"},
             {"beta", "Player"},
             {std::string(1000000, 'x'), std::string(32, 'x')},
             {accents, accents.substr(0, 64)},
             {"Ana", "Ana"}}) {
        engine::Prefs::SetString("user_name", stored);
        StartMatch();
        EXPECT_EQ(manager->nameLeft->text, shown);
        EXPECT_EQ(manager->nameRight->text, "Rayo");
        EXPECT_EQ(manager->divisionLeft->text, "Div. 4");
        EXPECT_EQ(manager->divisionRight->text, "Div. 7");
    }
    // Six names mean six matches started, counted both in Prefs and in the static field; none was
    // played to its end.
    EXPECT_EQ(engine::Prefs::GetInt("partidoJugado"), 6);
    EXPECT_EQ(profile::ElementosDelUsuario::partidoJugado, 6);
    EXPECT_EQ(engine::Prefs::GetInt("partidoTerminado"), 0);
}

TEST_F(MatchSetupTest, TheSecondSkillIsNeverTheEquippedOne) {
    for (const auto equipped : {match::SkillType::Multiply, match::SkillType::SuperSpeed}) {
        engine::Prefs::SetInt("player_selected", static_cast<int>(equipped));
        bool sawTeleport = false;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            // Seeded before StartMatch, where the skill is drawn, so the eight draws are the same
            // in every run.
            engine.random().Seed(seed);
            StartMatch();
            EXPECT_NE(manager->randomSkill, equipped);
            sawTeleport = sawTeleport || manager->randomSkill == match::SkillType::Teleport;
        }
        // Proves that the draw does vary: one that kept giving the same other skill would pass the
        // check above.
        EXPECT_TRUE(sawTeleport);
    }
}

TEST_F(MatchSetupTest, WithoutTheSecondSkillItsButtonIsHidden) {
    StartMatch();
    EXPECT_FALSE(manager->randomSkillImage->gameObject().activeSelf());
    // Read when the match is built, so it takes a new StartMatch for the button to appear.
    shell::HomeManager::segundaHabilidad = true;
    StartMatch();
    EXPECT_TRUE(manager->randomSkillImage->gameObject().activeSelf());
}

}  // namespace
