/*
 * Builds the small scene that interface tests start from: an engine, a loaded scene and a canvas
 * to hang elements on.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"

// A fresh engine whose active scene holds one full-screen canvas.
class CanvasFixture : public testing::Test {
  protected:
    CanvasFixture() {
        engine_.scenes().RegisterScene("S", [](engine::Scene&) {});
        engine_.scenes().LoadScene("S");
        engine_.Frame(0.0);
        // Asked for after a frame has run on the newly loaded scene, since the canvas is created
        // in whatever scene this returns.
        scene_ = engine_.scenes().activeScene();
        canvas_ = &scene_->CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::UiRect>();
    }

    // An element over a rectangle of its parent (the canvas unless given).
    engine::GameObject& Element(const char* name, engine::Rect rect,
                                engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene_->CreateObject(name, parent != nullptr ? parent : canvas_);
        // Place() takes a centre, while rect starts at a corner: {100, 50, 200, 80} becomes centre
        // (200, 90) and size (200, 80).
        o.AddComponent<engine::UiRect>().Place(
            {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F}, {rect.width, rect.height});
        return o;
    }

    engine::Engine engine_;
    engine::Scene* scene_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
};
