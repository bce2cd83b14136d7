#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "bots/BotMovementZone.hpp"
#include "bots/ZoneManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/GameSceneBuilder.hpp"
#include "match/HomeManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/PlayerMovement.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "shell/I18NDictionary.hpp"

// A fresh process in a "Game" scene of the given size whose simulation has started: everybody
// stands frozen on the marks of the first kick-off. Frames last one tick. Tests put the players
// and the ball where they need them and ask the computer players directly.
class BotFixture : public testing::Test {
  protected:
    static constexpr double kTick = 0.02;

    BotFixture() {
        match::HomeManager::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        match::GameManager::instance = nullptr;
        match::GameManager::ball = nullptr;
        shell::I18NDictionary::InitXML();
        match::GameSceneBuilder::Register(engine.scenes());
        engine::Prefs::SetInt("primeraPartida", 1);
    }

    void StartMatch(int playersASide) {
        match::HomeManager::NumPlayers = playersASide;
        engine.scenes().LoadScene(match::GameSceneBuilder::kName);
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        manager = match::GameManager::instance;
        ASSERT_NE(manager, nullptr);
        ball = match::GameManager::ball;
        engine.Frame(kTick);
        player = manager->player;
        ASSERT_NE(player, nullptr);
        for (match::BotMovementZone* bot : match::BotMovementZone::AllBots(*scene)) {
            (bot->IsLeftSide() ? left : right).push_back(bot);
        }
    }

    // Runs until the first kick-off has released everybody.
    void RunToKickOff() {
        for (int i = 0; i < 1000 && (manager->gamePaused || !manager->gameStarted); ++i) {
            engine.Frame(kTick);
        }
        ASSERT_FALSE(manager->gamePaused);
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

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    match::GameManager* manager = nullptr;
    match::BallMovement* ball = nullptr;
    match::PlayerMovement* player = nullptr;
    std::vector<match::BotMovementZone*> left;
    std::vector<match::BotMovementZone*> right;
};
