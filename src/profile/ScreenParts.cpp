/*
 * Changes one property of a scene object, label or button when the pointer is set and does nothing
 * when it is null, so callers need no test of their own.
 */
#include "profile/ScreenParts.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace profile {

void ScreenParts::Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void ScreenParts::Write(engine::Label* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

void ScreenParts::SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->interactable = interactable;
    }
}

}  // namespace profile
