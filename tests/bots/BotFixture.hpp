#pragma once

#include <vector>

#include "../match/MatchFixture.hpp"

#include "bots/BotMovementZone.hpp"
#include "bots/ZoneManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/PlayerMovement.hpp"
#include "shell/HomeManager.hpp"

// A fresh process in a "Game" scene of the given size whose simulation has started: everybody
// stands frozen on the marks of the first kick-off. Frames last one tick. Tests put the players
// and the ball where they need them and ask the computer players directly.
class BotFixture : public MatchFixture {
  protected:
    void StartMatch(int playersASide) {
        shell::HomeManager::NumPlayers = playersASide;
        MatchFixture::StartMatch();
        ASSERT_NE(player, nullptr);
        for (match::BotMovementZone* bot : match::BotMovementZone::AllBots(*scene)) {
            (bot->IsLeftSide() ? left : right).push_back(bot);
        }
    }

    static sim::FixedVec2 At(double x, double y) {
        return {sim::Fixed::FromDouble(x), sim::Fixed::FromDouble(y)};
    }
    static void Put(sim::SimBehaviour& object, double x, double y) {
        object.Transform().SetPosition(At(x, y));
    }
    // Everybody far apart in the corners' band, out of each other's way.
    void Scatter() {
        double y = -14.0;
        for (match::BotMovementZone* bot : match::BotMovementZone::AllBots(*scene)) {
            Put(*bot, bot->IsLeftSide() ? -2.0 : 2.0, y);
            y += 3.0;
        }
        Put(*player, -26.0, 14.0);
        Put(*ball, 0.0, 13.0);
    }

    std::vector<match::BotMovementZone*> left;
    std::vector<match::BotMovementZone*> right;
};
