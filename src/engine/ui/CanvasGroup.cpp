/*
 * Walks from an object up through its parents, combining the enabled groups met on the way, the
 * object's own included.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/GameObject.hpp"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0F;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Alphas of 0.5 on both parent and child give 0.25.
            alpha *= group->alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Either flag being off locks the branch, and an inner group cannot unlock it.
            if (!group->interactable || !group->blocksRaycasts) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
