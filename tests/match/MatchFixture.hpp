#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bots/BotMovementZone.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "match/BallMovement.hpp"
#include "match/GameManager.hpp"
#include "match/MatchSimulation.hpp"
#include "match/PlayerMovement.hpp"
#include "profile/CelebracionesGol.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/HomeManager.hpp"
#include "shell/I18NDictionary.hpp"

// A fresh process with the "Game" scene registered. Frames last one tick (0.02 s), so that a
// test counts simulated time in ticks and game time in the same steps. By default the profile
// has played before (no tutorial) and the mode is two a side.
class MatchFixture : public testing::Test {
  protected:
    static constexpr double kTick = 0.02;
    // Ticks from the start of the simulation to the release of the first kick-off.
    static constexpr int kFirstKickOffTicks = 305;
    // Ticks from a counted goal to the release of the next kick-off.
    static constexpr int kKickOffAfterGoalTicks = 450;
    // Ticks from a counted goal to the players standing on their marks.
    static constexpr int kPlacedAfterGoalTicks = 300;

    MatchFixture() {
        shell::HomeManager::ResetProcessState();
        profile::ElementosDelUsuario::ResetProcessState();
        match::GameManager::instance = nullptr;
        match::GameManager::ball = nullptr;
        shell::I18NDictionary::InitXML();
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine::Prefs::SetInt("primeraPartida", 1);
    }

    // Loads the scene; its objects are created at the end of this frame and the simulation
    // starts in the next one.
    void StartMatch() {
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        manager = match::GameManager::instance;
        ASSERT_NE(manager, nullptr);
        ball = match::GameManager::ball;
        player = scene->FindObjectOfType<match::PlayerMovement>(true);
        Frames(1);
    }

    void Frames(int count, double seconds = kTick) {
        for (int i = 0; i < count; ++i) {
            if (botsHeld && manager != nullptr) {
                for (match::BotMovementZone* bot : manager->Bots()) {
                    bot->canMove = false;
                }
            }
            engine.Frame(seconds);
        }
    }

    // From now on the computer players stand where the set-up and the kick-offs put them, as
    // for tests of the user's player, the ball and the clock: a kick-off frees them at the end
    // of a tick, and every frame here of one tick takes that back before they move.
    void HoldBots() { botsHeld = true; }

    // Runs until the current kick-off has released the players.
    void RunToKickOff() {
        for (int i = 0; i < 2000 && (manager->gamePaused || !manager->gameStarted); ++i) {
            Frames(1);
        }
        ASSERT_FALSE(manager->gamePaused);
    }

    sim::Simulation& Sim() { return match::MatchSimulation::Of(*scene)->simulation(); }

    std::vector<match::BotMovementZone*> Bots(match::Team team) const {
        std::vector<match::BotMovementZone*> side;
        for (match::BotMovementZone* bot : manager->Bots()) {
            if (bot->team == team) {
                side.push_back(bot);
            }
        }
        return side;
    }

    static sim::FixedVec2 At(float x, float y) {
        return {sim::Fixed::FromFloat(x), sim::Fixed::FromFloat(y)};
    }
    static sim::FixedVec2 PointOf(const engine::Transform* t) {
        return At(t->position().x, t->position().y);
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    match::GameManager* manager = nullptr;
    match::BallMovement* ball = nullptr;
    match::PlayerMovement* player = nullptr;
    bool botsHeld = false;
};
