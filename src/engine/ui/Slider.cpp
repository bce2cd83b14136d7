/*
 * Holds a value within limits and turns it into anchors for the fill and handle. The setters and
 * the finger all end in Store, which limits, rounds and redraws; SetValue adds the notification
 * when the value really changed. FollowFinger turns a screen position into a fraction of the bar
 * first.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

void Slider::Start() {
    UpdateVisuals();
}

void Slider::SetMinValue(float min) {
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

bool Slider::Store(float wanted) {
    // std::clamp needs ordered bounds, and the limits may cross while they are set one after the
    // other.
    float v = std::clamp(wanted, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) {
        v = std::round(v);
    }
    const bool changed = v != value_;
    value_ = v;
    // Redraws even when the value stands: 5 of 0 to 10 is half the bar, but a quarter once the
    // maximum is 20.
    UpdateVisuals();
    return changed;
}

void Slider::SetValue(float wanted) {
    if (Store(wanted)) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetValueWithoutNotify(float wanted) {
    Store(wanted);
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0F : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0F, 1.0F));
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    if (fillRect != nullptr) {
        fillRect->anchorMin.x = 0.0F;
        fillRect->anchorMax.x = fraction;
    }
    if (handleRect != nullptr) {
        handleRect->anchorMin.x = fraction;
        handleRect->anchorMax.x = fraction;
    }
}

bool Slider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Slider::FollowFinger(const PointerEvent& event) {
    const auto* rect = gameObject().GetComponent<UiRect>();
    if (!IsInteractable() || rect == nullptr) {
        return;
    }
    const Rect bar = rect->screenRect();
    if (bar.width > 0.0F) {
        // A finger at 250 on a bar from 100, 300 wide, gives 0.5; past either end the fraction is
        // clamped.
        SetNormalizedValue((event.position.x - bar.x) / bar.width);
    }
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    FollowFinger(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowFinger(event);
}

void Slider::OnEndDrag(const PointerEvent&) {}

}  // namespace engine
