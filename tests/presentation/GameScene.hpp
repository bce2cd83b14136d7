/*
 * Loads the match scene into a fresh engine for tests that derive from this fixture. A derived
 * test calls Load, for instance from SetUp, before it uses scene or manager, and then advances
 * time with Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Scene.hpp"
#include "match/GameManager.hpp"
#include "profile/ElementosDelUsuario.hpp"
#include "scenes/GameSceneBuilder.hpp"
#include "shell/HomeManager.hpp"

// The "Game" scene of an ordinary two-a-side match, loaded and one frame in.
class GameScene : public testing::Test {
  protected:
    GameScene() {
        profile::ElementosDelUsuario::ResetProcessState();
        shell::HomeManager::ResetProcessState();
        engine::Prefs::SetInt("primeraPartida", 1);
        engine::Prefs::SetInt("configSonido", 1);
    }
    ~GameScene() override {
        // Members are destroyed after this body, so the engine still exists during the reset.
        profile::ElementosDelUsuario::ResetProcessState();
        shell::HomeManager::ResetProcessState();
    }

    void Load() {
        scenes::GameSceneBuilder::Register(engine.scenes());
        engine.scenes().LoadScene(scenes::GameSceneBuilder::kName);
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        manager = match::GameManager::instance;
        // Fatal only for Load itself, but when Load is called from SetUp, GoogleTest then skips
        // the test body.
        ASSERT_NE(manager, nullptr);
    }

    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(seconds);
        }
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    match::GameManager* manager = nullptr;
};
