#include "engine/ui/Button.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Press() {
    if (!IsInteractable()) {
        return false;
    }
    // A listener may rebind the button or destroy it: run a copy.
    const auto listeners = onClick_;
    for (const auto& listener : listeners) {
        listener();
    }
    return true;
}

}  // namespace engine
