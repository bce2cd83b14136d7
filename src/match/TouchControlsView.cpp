/*
 * Polls the input mode every frame and calls SetActive only on controls whose state differs from
 * it.
 */
#include "match/TouchControlsView.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace match {

void TouchControlsView::Update() {
    const bool shown = engine::Engine::Current().input().playsByTouch();
    for (engine::GameObject* control : controls) {
        if (control->activeSelf() != shown) {
            control->SetActive(shown);
        }
    }
}

}  // namespace match
