#pragma once

#include <functional>
#include <vector>

#include "engine/Component.hpp"

namespace engine {

class Graphic;

// A control that runs its bound operations when pressed. A press does nothing while the button
// is not interactable, not active, or inside a group that forbids interaction, just as on screen.
class Button : public Component {
  public:
    bool interactable = true;
    // The graphic that shows the button's state; the front-end greys it while not interactable.
    Graphic* targetGraphic = nullptr;
    // Whether the arrow keys and the pad move the focus onto the button. Off for controls that
    // have keys of their own (the match's skill buttons), so that the arrows keep steering.
    bool navigable = true;
    // The way back from where the button stands (a pop-up's close button, a screen's way home):
    // Escape or the pad's B presses it.
    bool back = false;

    void AddListener(std::function<void()> onClick) { onClick_.push_back(std::move(onClick)); }
    void RemoveAllListeners() { onClick_.clear(); }

    // Whether a press would do anything now.
    bool IsInteractable() const;
    // Runs the bound operations if the button can be pressed; returns whether it could.
    bool Press();

  private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
