/*
 * Grows a panel from zero to 1.1 times its resting size and eases it back, raising its opacity on
 * the way out. Awake records the resting scale the other methods rely on; OnEnable zeroes scale
 * and opacity and raises both flags; LateUpdate then works through the growing and settling phases
 * until it clears running_. OnDisable restores the resting state, so an entrance cut short leaves
 * no half-grown panel.
 */
#include "engine/ui/PopupAnimationScript.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

namespace {

constexpr float kClose = 0.01F;

bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) <= kClose && std::abs(a.y - b.y) <= kClose &&
           std::abs(a.z - b.z) <= kClose;
}

// Covers the share t of the remaining gap: from 0 to 1.1 with t = 0.2 it gives 0.22, then 0.396.
// The steps keep shrinking, hence the tolerance in Near.
Vector3 Towards(const Vector3& from, const Vector3& to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
            from.z + (to.z - from.z) * t};
}

}  // namespace

void PopupAnimationScript::Awake() {
    rest_ = gameObject().transform().localScale;
    target_ = {rest_.x * 1.1F, rest_.y * 1.1F, rest_.z};
    group_ = gameObject().GetComponent<CanvasGroup>();
    instance = this;
}

void PopupAnimationScript::OnEnable() {
    if (running_) {
        return;
    }
    gameObject().transform().localScale = {0.0F, 0.0F, rest_.z};
    if (group_ != nullptr) {
        group_->alpha = 0.0F;
    }
    running_ = true;
    growing_ = true;
}

void PopupAnimationScript::LateUpdate() {
    if (!running_) {
        return;
    }
    // Real time: a pop-up opens as briskly while the game's time stands still.
    const float t = std::min(1.0F, Time::unscaledDeltaTime() * speed);
    Vector3& scale = gameObject().transform().localScale;
    if (growing_) {
        if (!Near(scale, target_)) {
            scale = Towards(scale, target_, t);
            if (group_ != nullptr) {
                group_->alpha += (1.0F - group_->alpha) * t;
            }
            return;
        }
        if (group_ != nullptr) {
            group_->alpha = 1.0F;
        }
        growing_ = false;
    }
    if (!Near(scale, rest_)) {
        scale = Towards(scale, rest_, t);
        return;
    }
    // Removes the last difference of up to kClose per axis.
    scale = rest_;
    running_ = false;
}

void PopupAnimationScript::OnDisable() {
    gameObject().transform().localScale = rest_;
    if (group_ != nullptr) {
        group_->alpha = 1.0F;
    }
    running_ = false;
}

void PopupAnimationScript::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace engine
