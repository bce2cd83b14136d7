#pragma once

#include "engine/Component.hpp"

namespace engine {

class GameObject;

// Fades and locks a whole branch of the interface: its alpha multiplies the opacity of every
// element below it, and while it is not interactable no control below it can be used.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of every group from the object up to the root.
    static float EffectiveAlpha(const GameObject& object);
    // False when any group from the object up to the root is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
