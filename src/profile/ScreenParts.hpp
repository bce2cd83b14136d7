#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace profile {

// What the screens do to the pieces the scene gave them, any of which a scene may leave out: a
// piece that is missing is passed over.
class ScreenParts {
  public:
    ScreenParts() = delete;

    static void Show(engine::GameObject* object, bool shown);
    static void Write(engine::Label* label, const std::string& text);
    static void SetInteractable(engine::Button* button, bool interactable);
};

}  // namespace profile
