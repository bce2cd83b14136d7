#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiRect.hpp"

// A fresh engine with an empty active scene and a full-screen canvas in it.
class SceneFixture : public testing::Test {
  protected:
    SceneFixture() {
        engine.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine.scenes().LoadScene("S");
        engine.Frame(0.0);
        scene = engine.scenes().activeScene();
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UiRect>();
    }

    // An element centred at a point of its parent, with an image that takes touches.
    engine::GameObject& Element(const char* name, engine::GameObject* parent,
                                engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject& o = scene->CreateObject(name, parent);
        o.AddComponent<engine::UiRect>().Place(centre, size);
        o.AddComponent<engine::Image>();
        return o;
    }

    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(seconds);
        }
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::GameObject* canvas = nullptr;
};
